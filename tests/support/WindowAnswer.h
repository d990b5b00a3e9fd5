#pragma once

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

// Answers the next popup menu or modal window of that kind as a user would, from a timer, since
// it runs its own event loop until it is answered: `answer` gets it once it is up.
template<typename Window> class TWindowAnswer
{
public:
    explicit TWindowAnswer(std::function<void(Window &window)> answer)
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this, answer = std::move(answer)] {
            QWidget *up = QApplication::activePopupWidget();
            if (!up)
                up = QApplication::activeModalWidget();
            auto *window = qobject_cast<Window *>(up);
            if (!window)
                return;
            FTimer.stop();
            answer(*window);
        });
        FTimer.start(20);
    }

private:
    QTimer FTimer;
};

using TMenuAnswer = TWindowAnswer<QMenu>;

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
