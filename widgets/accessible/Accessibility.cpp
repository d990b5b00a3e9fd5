#include "Accessibility.h"

#include "AccessibleEditor.h"
#include "AccessibleList.h"
#include "Color.h"
#include "ListBox.h"
#include "PaintBox.h"
#include "Panel.h"
#include "SpinButton.h"
#include "SpinEdit.h"

#include <QAction>
#include <QWidget>

TAccessibleParts::~TAccessibleParts()
{
    for (const auto &[index, id] : FIds)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *TAccessibleParts::At(int index)
{
    const auto found = FIds.find(index);
    if (found != FIds.end())
        return QAccessible::accessibleInterface(found->second);
    QAccessibleInterface *part = FMake(index);
    FIds.emplace(index, QAccessible::registerAccessibleInterface(part));
    return part;
}

int TAccessibleParts::IndexOf(const QAccessibleInterface *part) const
{
    for (const auto &[index, id] : FIds) {
        if (QAccessible::accessibleInterface(id) == part)
            return index;
    }
    return -1;
}

QWindow *TAccessiblePart::window() const
{
    return FControl ? FControl->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TAccessiblePart::parent() const
{
    return QAccessible::queryAccessibleInterface(FControl.data());
}

QRect TAccessiblePart::rect() const
{
    if (!FControl)
        return {};
    const QRect local = LocalRect();
    return {FControl->mapToGlobal(local.topLeft()), local.size()};
}

void *TAccessibleActionPart::interface_cast(QAccessible::InterfaceType t)
{
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                             : nullptr;
}

void TAccessibleActionPart::doAction(const QString &name)
{
    if (name == FAction && isValid())
        Act();
}

namespace {
QAccessibleInterface *ListenedPart(QWidget *control, int index)
{
    if (!QAccessible::isActive())
        return nullptr;
    QAccessibleInterface *whole = QAccessible::queryAccessibleInterface(control);
    return whole ? whole->child(index) : nullptr;
}
} // namespace

// Qt's events for a single selection: the part that now holds it, or the part that lost it; the
// desktop's bridge reports the first as a change of the part's selected state.
void AnnounceSelected(QWidget *control, int index, bool selected)
{
    if (QAccessibleInterface *part = ListenedPart(control, index)) {
        QAccessibleEvent event(part, selected ? QAccessible::Selection
                                              : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&event);
    }
}

void AnnounceValue(QWidget *control, int index, const QVariant &value)
{
    if (QAccessibleInterface *part = ListenedPart(control, index)) {
        QAccessibleValueChangeEvent event(part, value);
        QAccessible::updateAccessibility(&event);
    }
}

namespace {
// A control that does something when clicked: its Press action is that click, and the commands
// the control carries (its enabled actions, as its menu offers them) are actions beside it, by
// their texts. Without a click handler it is the plain role it would have otherwise.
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

// A panel is a button when it can be clicked. Otherwise one that holds no controls is a swatch,
// a picture of its color; one that holds controls is their frame. A panel filled with a color of
// its own (not a system color) describes itself by that color's code; a clickable one is a
// button and reads as one, whatever it holds.
class TAccessiblePanel : public TAccessibleClickable<TPanel>
{
public:
    explicit TAccessiblePanel(TPanel *panel)
        : TAccessibleClickable(panel, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Description || !own.isEmpty())
            return own;
        const TColor color = static_cast<TPanel *>(widget())->Color();
        if (color < 0)
            return {}; // a system color: nothing to tell
        const TColorChannels channels = SplitRGB(color);
        return QString::fromStdString(ColorCode(channels.Red, channels.Green, channels.Blue));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (const QWidget *dropDown = static_cast<TPanel *>(widget())->DropDown()) {
            state.expandable = true;
            state.expanded = dropDown->isVisible();
            state.collapsed = !state.expanded;
        }
        return state;
    }

    int childCount() const override { return Clickable() ? 0 : QAccessibleWidget::childCount(); }

    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? QAccessibleWidget::child(index) : nullptr;
    }

protected:
    QAccessible::Role PlainRole() const override
    {
        return QAccessibleWidget::childCount() > 0 ? QAccessible::Border : QAccessible::Graphic;
    }
};

// The two halves of a spin button are its Increase and Decrease actions.
class TAccessibleSpinButton : public QAccessibleWidget
{
public:
    explicit TAccessibleSpinButton(TSpinButton *button)
        : QAccessibleWidget(button, QAccessible::SpinBox)
    {
    }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }

    void doAction(const QString &name) override
    {
        auto *button = static_cast<TSpinButton *>(widget());
        if (name == increaseAction())
            button->ClickUp();
        else if (name == decreaseAction())
            button->ClickDown();
    }
};

// Qt hands every request for an interface to each factory in turn, with each class name of the
// object from its own up, until one answers.
QAccessibleInterface *PlatformAccessible(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == u"TPanel")
        return new TAccessiblePanel(static_cast<TPanel *>(widget));
    // A picture that acts on a click takes you somewhere: a link.
    if (className == u"TPaintBox")
        return new TAccessibleClickable<TPaintBox>(static_cast<TPaintBox *>(widget),
                                                   QAccessible::Link);
    if (className == u"TImage")
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == u"TSpinButton")
        return new TAccessibleSpinButton(static_cast<TSpinButton *>(widget));
    if (className == u"TSpinEdit")
        return new TAccessibleSpinEdit(static_cast<TSpinEdit *>(widget));
    if (className == u"TListBox")
        return new TAccessibleListBox(static_cast<TListBox *>(widget));
    return nullptr;
}
} // namespace

void InstallPlatformAccessibility()
{
    QAccessible::installFactory(PlatformAccessible); // once: Qt ignores a second installation
}
