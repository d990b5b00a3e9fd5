#pragma once

#include <QAccessibleWidget>
#include <QAction>
#include <QWidget>

// A control that does something when clicked (a panel, a paint box: anything with Click() and an
// OnClick event): its Press action is that click, and the commands the control carries (its
// enabled actions, as its menu offers them) are actions beside it, by their texts. Without a
// click handler it is the plain role it would have otherwise.
template<typename Control> class TAccessibleClickable : public QAccessibleWidget
{
public:
    TAccessibleClickable(Control *control, QAccessible::Role clickRole)
        : QAccessibleWidget(control), FClickRole(clickRole)
    {
    }

    QAccessible::Role role() const override
    {
        return Clickable() ? FClickRole : PlainRole();
    }

    QStringList actionNames() const override
    {
        if (!Clickable())
            return QAccessibleWidget::actionNames();
        QStringList names {pressAction()};
        for (const QAction *command : Commands())
            names << command->iconText();
        return names;
    }

    void doAction(const QString &name) override
    {
        if (!Clickable()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (name == pressAction()) {
            static_cast<Control *>(widget())->Click();
            return;
        }
        for (QAction *command : Commands()) {
            if (command->iconText() == name) {
                command->trigger();
                return;
            }
        }
    }

protected:
    bool Clickable() const { return bool(static_cast<Control *>(widget())->OnClick); }
    QList<QAction *> Commands() const
    {
        QList<QAction *> commands = widget()->actions();
        commands.removeIf([](const QAction *command) { return !command->isEnabled(); });
        return commands;
    }
    virtual QAccessible::Role PlainRole() const { return QAccessible::Client; }

private:
    QAccessible::Role FClickRole;
};
