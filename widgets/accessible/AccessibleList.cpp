#include "AccessibleList.h"

#include "ListBox.h"

namespace {
class TAccessibleListItem : public TAccessibleActionPart
{
public:
    TAccessibleListItem(TListBox *list, int index)
        : TAccessibleActionPart(list, index, toggleAction())
    {
    }

    bool isValid() const override { return TAccessiblePart::isValid() && Index() < List()->Count(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? QString::fromUtf8(List()->Item(Index()))
                                                   : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = List()->ItemIndex() == Index();
        state.invisible = !List()->isVisible();
        state.offscreen = !ViewportRect().intersects(List()->viewport()->rect());
        return state;
    }

protected:
    void Act() override { List()->ClickRow(Index()); }

    QRect LocalRect() const override
    {
        return ViewportRect().translated(List()->viewport()->mapTo(List(), QPoint()));
    }

private:
    QRect ViewportRect() const { return List()->visualRect(List()->model()->index(Index(), 0)); }
    TListBox *List() const { return static_cast<TListBox *>(Control()); }
};
} // namespace

TAccessibleListBox::TAccessibleListBox(TListBox *list)
    : QAccessibleWidget(list, QAccessible::List),
      FItems([list](int index) { return new TAccessibleListItem(list, index); })
{
}

TListBox *TAccessibleListBox::List() const
{
    return static_cast<TListBox *>(widget());
}

int TAccessibleListBox::childCount() const
{
    return List()->Count();
}

QAccessibleInterface *TAccessibleListBox::child(int index) const
{
    return index >= 0 && index < childCount() ? FItems.At(index) : nullptr;
}

int TAccessibleListBox::indexOfChild(const QAccessibleInterface *child) const
{
    return FItems.IndexOf(child);
}

QAccessibleInterface *TAccessibleListBox::childAt(int x, int y) const
{
    const QPoint local = List()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex row = List()->indexAt(local);
    return row.isValid() && List()->viewport()->rect().contains(local) ? child(row.row()) : nullptr;
}
