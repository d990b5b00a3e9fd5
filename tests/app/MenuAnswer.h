#pragma once

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

// Answers the next popup menu as a user would, from a timer, since a menu runs its own event loop
// until it is answered: `answer` gets the menu once it is up.
class TMenuAnswer
{
public:
    explicit TMenuAnswer(std::function<void(QMenu &menu)> answer)
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this, answer] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            FTimer.stop();
            answer(*menu);
        });
        FTimer.start(20);
    }

private:
    QTimer FTimer;
};

// The entries of a menu by their texts, separators left out.
inline QStringList EntriesOf(const QMenu &menu)
{
    QStringList entries;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator())
            entries << action->text();
    }
    return entries;
}

// Clicks the entry of that text; Escape when there is none, or it is disabled.
inline void Choose(QMenu &menu, const QString &entry)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == entry && action->isEnabled()) {
            menu.setActiveAction(action);
            QTest::keyClick(&menu, Qt::Key_Return);
            return;
        }
    }
    QTest::keyClick(&menu, Qt::Key_Escape);
}
