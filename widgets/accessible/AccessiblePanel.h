#pragma once

#include "AccessibleClickable.h"

class TPanel;

// A panel is a button when it can be clicked. Otherwise one that holds no controls is a swatch,
// a picture of its color; one that holds controls is their frame. A panel filled with a color of
// its own (not a system color) describes itself by that color's code; a clickable one is a
// button and reads as one, whatever it holds. One with a drop-down is expandable, and expanded
// while the drop-down shows.
class TAccessiblePanel : public TAccessibleClickable<TPanel>
{
public:
    explicit TAccessiblePanel(TPanel *panel);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;

protected:
    QAccessible::Role PlainRole() const override;
};
