#pragma once

#include "AccessibleParts.h"

class TSpinButton;

// A spin button pair holds no value of its own (the editor beside it does): it is a group of two
// buttons, "Increase" and "Decrease", each pressed as a click on its half. Neither takes the
// keyboard focus.
class TAccessibleSpinButton : public QAccessibleWidget
{
public:
    explicit TAccessibleSpinButton(TSpinButton *button);

    int childCount() const override { return 2; }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    mutable TAccessibleParts FHalves;
};
