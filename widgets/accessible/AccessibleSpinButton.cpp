#include "AccessibleSpinButton.h"

#include "SpinButton.h"

namespace {
enum THalf { Up, Down };

class TAccessibleHalf : public TAccessibleActionPart
{
public:
    TAccessibleHalf(TSpinButton *button, int index)
        : TAccessibleActionPart(button, index, pressAction())
    {
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        // Qt's own words for the two actions, in the user's language from Qt's translations.
        return localizedActionName(Index() == Up ? increaseAction() : decreaseAction());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        state.invisible = !isValid() || !Button()->isVisible();
        state.disabled = isValid() && !Button()->isEnabled();
        return state;
    }

protected:
    void Act() override { Index() == Up ? Button()->ClickUp() : Button()->ClickDown(); }
    QRect LocalRect() const override
    {
        return Index() == Up ? Button()->UpRect() : Button()->DownRect();
    }

private:
    TSpinButton *Button() const { return static_cast<TSpinButton *>(Control()); }
};
} // namespace

TAccessibleSpinButton::TAccessibleSpinButton(TSpinButton *button)
    : QAccessibleWidget(button, QAccessible::Grouping),
      FHalves([button](int index) { return new TAccessibleHalf(button, index); })
{
}

QAccessibleInterface *TAccessibleSpinButton::child(int index) const
{
    return index >= 0 && index < childCount() ? FHalves.At(index) : nullptr;
}

int TAccessibleSpinButton::indexOfChild(const QAccessibleInterface *child) const
{
    return FHalves.IndexOf(child);
}
