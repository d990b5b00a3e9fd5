#include "ListBox.h"

#include "ErrorReport.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <limits>
#include <utility>

namespace {
constexpr const char *InsertRefused = "Unable to insert a line";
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

    const std::vector<std::string> &All() const { return Items; }

    void Append(const std::string &item)
    {
        // Everything that can fail happens before the view hears of a new row.
        std::string stored;
        try {
            stored = item;
            if (Items.size() == Items.capacity())
                Items.reserve(2 * Items.size() + 16);
        } catch (const std::exception &) { // bad_alloc, length_error
            throw EStringListError(InsertRefused);
        }
        if (Items.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
            throw EStringListError(InsertRefused);
        const int row = static_cast<int>(Items.size());
        beginInsertRows(QModelIndex(), row, row);
        Items.push_back(std::move(stored));
        endInsertRows();
    }

    void Remove(int row)
    {
        beginRemoveRows(QModelIndex(), row, row);
        Items.erase(Items.begin() + row);
        endRemoveRows();
    }

    void Replace(std::vector<std::string> items)
    {
        beginResetModel();
        Items = std::move(items);
        endResetModel();
    }

private:
    std::vector<std::string> Items;
};

class TListBox::TRowDelegate : public QAbstractItemDelegate
{
public:
    explicit TRowDelegate(TListBox *list) : QAbstractItemDelegate(list), List(list) { }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const TOwnerDrawState state {option.state.testFlag(QStyle::State_Selected),
                                     option.state.testFlag(QStyle::State_HasFocus)};
        painter->save();
        RunGuardedDeferred([&] { List->DrawRow(*painter, index.row(), option.rect, state); });
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(1, ItemHeight);
    }

private:
    TListBox *List;
};

TListBox::TListBox(QWidget *parent) : QListView(parent), Model(new TListBoxModel(this))
{
    setModel(Model);
    setItemDelegate(new TRowDelegate(this));
    setUniformItemSizes(true);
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

const std::vector<std::string> &TListBox::Items() const
{
    return Model->All();
}

void TListBox::Add(const std::string &item)
{
    Model->Append(item);
}

void TListBox::Delete(int index)
{
    CheckIndex(index);
    Model->Remove(index);
}

void TListBox::Clear()
{
    Assign({});
}

void TListBox::Assign(std::vector<std::string> items)
{
    setUpdatesEnabled(false);
    Model->Replace(std::move(items));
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
        QListView::keyPressEvent(event);
        RaiseClickIfMoved(indexBefore);
    });
}

void TListBox::mousePressEvent(QMouseEvent *event)
{
    QListView::mousePressEvent(event);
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
    QListView::mouseMoveEvent(event);
    RunGuarded([&] { RaiseClickIfMoved(indexBefore); });
}

void TListBox::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    if (Count() > 0 || !hasFocus())
        return;
    QPainter painter(viewport());
    RunGuardedDeferred([&] {
        const QRect focusArea(0, 0, viewport()->width(), ItemHeight);
        PreparedCanvas(painter).FillRect(focusArea);
        DrawFocusRect(painter, focusArea);
    });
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

void TListBox::DrawFocusRect(QPainter &painter, const QRect &rect)
{
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect;
    // Styles that show focus only after keyboard use would otherwise draw nothing.
    option.state |= QStyle::State_KeyboardFocusChange;
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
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

void TListBox::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}
