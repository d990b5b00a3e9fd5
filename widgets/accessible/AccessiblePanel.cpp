#include "AccessiblePanel.h"

#include "Panel.h"
#include "QtColors.h"

TAccessiblePanel::TAccessiblePanel(TPanel *panel)
    : TAccessibleClickable(panel, QAccessible::Button)
{
}

QString TAccessiblePanel::text(QAccessible::Text t) const
{
    const QString own = QAccessibleWidget::text(t);
    if (t != QAccessible::Description || !own.isEmpty())
        return own;
    const TColor color = static_cast<TPanel *>(widget())->Color();
    if (color < 0)
        return {}; // a system color: nothing to tell
    return ColorCodeText(SplitRGB(color));
}

QAccessible::State TAccessiblePanel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (const QWidget *dropDown = static_cast<TPanel *>(widget())->DropDown()) {
        state.expandable = true;
        state.expanded = dropDown->isVisible();
        state.collapsed = !state.expanded;
    }
    return state;
}

int TAccessiblePanel::childCount() const
{
    return Clickable() ? 0 : QAccessibleWidget::childCount();
}

QAccessibleInterface *TAccessiblePanel::child(int index) const
{
    return index >= 0 && index < childCount() ? QAccessibleWidget::child(index) : nullptr;
}

QAccessible::Role TAccessiblePanel::PlainRole() const
{
    return QAccessibleWidget::childCount() > 0 ? QAccessible::Border : QAccessible::Graphic;
}
