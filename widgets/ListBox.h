#pragma once

#include "Canvas.h"
#include "Events.h"
#include "StringList.h"

#include <QAbstractItemView>

#include <functional>
#include <stdexcept>
#include <string>

class TListBoxModel;

// Raised when the list refuses an item or is asked for a row it does not have.
class EStringListError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TOwnerDrawState
{
    bool Selected = false;
    // The list has the keyboard focus and this is its focus row.
    bool Focused = false;
};

class TListBox;
// Rect is the whole row in the list's client pixels; its exclusive right edge is x() + width().
using TDrawItemEvent = std::function<void(TListBox *Control, int Index, const QRect &Rect,
                                          TOwnerDrawState State, TCanvas &Canvas)>;

// An owner-drawn list of text items with fixed rows and at most one selected row. Items are kept
// as the bytes they were given (shown decoded as UTF-8), so text read from a file is written back
// unchanged. Only the user changes the selection through input; OnClick tells of it.
//
// Every row is ItemHeight high and as wide as the client area, so a row's place follows from its
// index: nothing is laid out per item, and a list of millions of items fills and shows at once.
// The scroll bar counts rows.
class TListBox : public QAbstractItemView
{
    Q_OBJECT

public:
    static constexpr int ItemHeight = 16;

    explicit TListBox(QWidget *parent = nullptr);

    int Count() const;
    const std::string &Item(int index) const;
    const TStringList &Items() const;
    // Throws EStringListError "Unable to insert a line" when the item cannot be stored.
    void Add(const std::string &item);
    // Replaces the text of one row; views of the list's model hear of it as a change of its data.
    void SetItem(int index, const std::string &item);
    void Delete(int index);
    void Clear();
    // Replaces every item at once, drawing the list once afterwards; no row is selected then.
    void Assign(TStringList items);

    // -1 when no row is selected.
    int ItemIndex() const;
    void setItemIndex(int index);
    // As a left click on the row, for an accessibility client: selects it, shows it and raises
    // OnClick. The focus stays where it is.
    void ClickRow(int index);

    // Every selection notice caused by the user: a left click on a row, even the selected one,
    // and a keyboard move of the selection. Never raised by the setters above.
    TNotifyEvent OnClick;
    // Raised before the list handles the key; setting Key to 0 keeps it from the list.
    TKeyEvent OnKeyDown;
    // With no handler the row shows its text on the brush.
    TDrawItemEvent OnDrawItem;

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    int TopRow() const;
    // Rows that fit the client area whole; at least one.
    int RowsPerPage() const;
    QRect RowRect(int row) const;
    void RowsChanged();
    void DrawRow(QPainter &painter, int index, const QRect &rect, TOwnerDrawState state);
    TCanvas PreparedCanvas(QPainter &painter) const;
    void RaiseClickIfMoved(int indexBefore);
    void CheckIndex(int index) const;

    TListBoxModel *Model;
};
