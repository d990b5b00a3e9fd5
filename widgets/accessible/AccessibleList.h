#pragma once

#include "AccessibleParts.h"

class TListBox;

// The list box as a list of items, one per row, each named by its text and selected with the
// row. A client selects an item through its Toggle action, Qt's action for an item of a list: as
// a click on the row, it selects the row and raises the list's click event, also for the row
// already selected.
class TAccessibleListBox : public QAccessibleWidget
{
public:
    explicit TAccessibleListBox(TListBox *list);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    TListBox *List() const;

    // Made on request: a list may hold millions of rows.
    mutable TAccessibleParts FItems;
};
