#include "ListBox.h"

#include "AccessibleParts.h"
#include "ErrorReport.h"
#include "FocusRect.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {
QString InsertRefused()
{
    return TListBox::tr("Unable to insert a line");
}
} // namespace

// The items as bytes; Qt sees them as UTF-8 text.
class TListBoxModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(Items.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        return QString::fromUtf8(Items[index.row()]);
    }

    const TStringList &All() const { return Items; }

    void Append(const std::string &item)
    {
        std::string stored;
        try {
            stored = item;
        } catch (const std::exception &) { // bad_alloc, length_error
            throw EStringListError(InsertRefused().toStdString());
        }
        if (Items.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
            throw EStringListError(InsertRefused().toStdString());
        const int row = static_cast<int>(Items.size());
        beginInsertRows(QModelIndex(), row, row);
        try {
            Items.push_back(std::move(stored));
        } catch (const std::bad_alloc &) {
            // The list is as it was, but the views were told of a row: they start over from it.
            endInsertRows();
            beginResetModel();
            endResetModel();
            throw EStringListError(InsertRefused().toStdString());
        }
        endInsertRows();
    }

    void Put(int row, std::string item)
    {
        Items[row] = std::move(item);
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    }

    void Remove(int row)
    {
        beginRemoveRows(QModelIndex(), row, row);
        Items.erase(Items.begin() + row);
        endRemoveRows();
    }

    void Replace(TStringList items)
    {
        beginResetModel();
        Items = std::move(items);
        endResetModel();
    }

private:
    TStringList Items;
};

TListBox::TListBox(QWidget *parent) : QAbstractItemView(parent), Model(new TListBoxModel(this))
{
    setModel(Model);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int TListBox::Count() const
{
    return Model->rowCount();
}

const std::string &TListBox::Item(int index) const
{
    CheckIndex(index);
    return Model->All()[index];
}

const TStringList &TListBox::Items() const
{
    return Model->All();
}

void TListBox::Add(const std::string &item)
{
    Model->Append(item);
    RowsChanged();
}

void TListBox::SetItem(int index, const std::string &item)
{
    CheckIndex(index);
    Model->Put(index, item);
    AnnounceName(this, index); // a screen reader reads the row's text as its name
}

void TListBox::Delete(int index)
{
    CheckIndex(index);
    Model->Remove(index);
    RowsChanged();
}

void TListBox::Clear()
{
    Assign({});
}

void TListBox::Assign(TStringList items)
{
    setUpdatesEnabled(false);
    Model->Replace(std::move(items));
    RowsChanged();
    verticalScrollBar()->setValue(0); // a new list shows from its first row
    setUpdatesEnabled(true);
}

int TListBox::ItemIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::setItemIndex(int index)
{
    if (index == ItemIndex())
        return;
    if (index < 0 || index >= Count()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex row = Model->index(index);
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    scrollTo(row);
}

void TListBox::ClickRow(int index)
{
    RunGuarded([this, index] {
        CheckIndex(index);
        setItemIndex(index);
        Raise(OnClick, this);
    });
}

QRect TListBox::visualRect(const QModelIndex &index) const
{
    return index.isValid() ? RowRect(index.row()) : QRect();
}

void TListBox::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const int page = RowsPerPage();
    int top = TopRow();
    switch (hint) {
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        top = row - page + 1;
        break;
    case PositionAtCenter:
        top = row - page / 2;
        break;
    case EnsureVisible:
        top = std::clamp(top, row - page + 1, row);
        break;
    }
    verticalScrollBar()->setValue(top);
}

QModelIndex TListBox::indexAt(const QPoint &point) const
{
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    const qint64 row = qint64(TopRow()) + point.y() / ItemHeight;
    return row < Count() ? Model->index(static_cast<int>(row)) : QModelIndex();
}

// As in the system's list box: the user selects exactly one row and cannot clear the selection,
// and moves of the current row that the view makes on its own (after a removal) select nothing.
QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex &index,
                                                               const QEvent *event) const
{
    if (!index.isValid() || event == nullptr)
        return QItemSelectionModel::NoUpdate;
    const auto *mouse = dynamic_cast<const QMouseEvent *>(event);
    if (mouse != nullptr && !mouse->buttons().testFlag(Qt::LeftButton))
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

QModelIndex TListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    if (Count() == 0)
        return {};
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    if (current < 0)
        return Model->index(0); // the first move only finds the first row
    const int last = Count() - 1;
    int row = current;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        row = current - 1;
        break;
    case MoveDown:
    case MoveNext:
        row = current + 1;
        break;
    case MovePageUp:
        row = current - RowsPerPage();
        break;
    case MovePageDown:
        row = current + RowsPerPage();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = last;
        break;
    case MoveLeft:
    case MoveRight:
        break; // one column: nothing beside the row
    }
    return Model->index(std::clamp(row, 0, last));
}

int TListBox::horizontalOffset() const
{
    return 0;
}

int TListBox::verticalOffset() const
{
    return static_cast<int>(std::min<qint64>(qint64(TopRow()) * ItemHeight, QWIDGETSIZE_MAX));
}

bool TListBox::isIndexHidden(const QModelIndex &) const
{
    return false;
}

void TListBox::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect rows = rect.normalized();
    const QModelIndex first = indexAt(QPoint(0, std::max(rows.top(), 0)));
    const QModelIndex last = indexAt(QPoint(0, rows.bottom()));
    if (!first.isValid()) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(
        QItemSelection(first, last.isValid() ? last : Model->index(Count() - 1)), command);
}

QRegion TListBox::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        const QRect rows = RowRect(range.top()).united(RowRect(range.bottom()));
        region += rows.intersected(viewport()->rect());
    }
    return region;
}

void TListBox::updateGeometries()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setRange(0, std::max(0, Count() - RowsPerPage()));
    bar->setSingleStep(1);
    bar->setPageStep(RowsPerPage());
    // The scroll bar appears or goes now, so that rows are drawn at the client width it leaves.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &relayout);
    QAbstractItemView::updateGeometries();
}

// The scroll bar counts rows; the picture moves by their height, or is drawn anew after a jump.
void TListBox::scrollContentsBy(int, int dy)
{
    if (std::abs(dy) < RowsPerPage())
        viewport()->scroll(0, dy * ItemHeight);
    else
        viewport()->update();
}

void TListBox::keyPressEvent(QKeyEvent *event)
{
    RunGuarded([&] {
        int key = event->key();
        Raise(OnKeyDown, this, key, event->modifiers());
        if (key == 0) {
            event->accept();
            return;
        }
        const int indexBefore = ItemIndex();
        QAbstractItemView::keyPressEvent(event);
        RaiseClickIfMoved(indexBefore);
    });
}

void TListBox::mousePressEvent(QMouseEvent *event)
{
    QAbstractItemView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        RunGuarded([this] { Raise(OnClick, this); });
}

// Qt hands the second press of a double click over as a double click; it selects like any press.
void TListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void TListBox::mouseMoveEvent(QMouseEvent *event)
{
    const int indexBefore = ItemIndex();
    QAbstractItemView::mouseMoveEvent(event);
    RunGuarded([&] { RaiseClickIfMoved(indexBefore); });
}

void TListBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int first = TopRow() + std::max(area.top(), 0) / ItemHeight;
    const int last = std::min(Count() - 1, TopRow() + area.bottom() / ItemHeight);
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus() || viewport()->hasFocus();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = Model->index(row);
        const TOwnerDrawState state {selectionModel()->isSelected(index),
                                     focused && index == current};
        painter.save();
        RunGuardedDeferred([&] { DrawRow(painter, row, RowRect(row), state); });
        painter.restore();
    }
    if (Count() > 0 || !hasFocus())
        return;
    RunGuardedDeferred([&] {
        const QRect focusArea(0, 0, viewport()->width(), ItemHeight);
        PreparedCanvas(painter).FillRect(focusArea);
        DrawFocusRect(painter, focusArea);
    });
}

// Accessibility clients hear of each row that gains or loses the selection.
void TListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    for (const QModelIndex &row : deselected.indexes())
        AnnounceSelected(this, row.row(), false);
    for (const QModelIndex &row : selected.indexes())
        AnnounceSelected(this, row.row(), true);
}

void TListBox::DrawRow(QPainter &painter, int index, const QRect &rect, TOwnerDrawState state)
{
    TCanvas canvas = PreparedCanvas(painter);
    if (state.Selected) {
        canvas.Brush.Color = clHighlight;
        canvas.Font.Color = clHighlightText;
    }
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state, canvas);
    } else {
        canvas.FillRect(rect);
        canvas.TextOut(rect.left() + 2, rect.top(), QString::fromUtf8(Item(index)));
    }
    if (state.Focused)
        DrawFocusRect(painter, rect);
}

TCanvas TListBox::PreparedCanvas(QPainter &painter) const
{
    return TCanvas(painter, palette(), TFont(font(), clWindowText));
}

void TListBox::RaiseClickIfMoved(int indexBefore)
{
    if (ItemIndex() != indexBefore)
        Raise(OnClick, this);
}

int TListBox::TopRow() const
{
    return verticalScrollBar()->value();
}

int TListBox::RowsPerPage() const
{
    return std::max(1, viewport()->height() / ItemHeight);
}

QRect TListBox::RowRect(int row) const
{
    // Far-off rows of a huge list lie beyond what a widget coordinate can hold.
    const qint64 top = (qint64(row) - TopRow()) * ItemHeight;
    return QRect(0, static_cast<int>(std::clamp<qint64>(top, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)),
                 viewport()->width(), ItemHeight);
}

// The scroll range and the picture follow the number of rows.
void TListBox::RowsChanged()
{
    updateGeometries();
    viewport()->update();
}

void TListBox::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EStringListError(tr("List index out of bounds (%1)").arg(index).toStdString());
}
