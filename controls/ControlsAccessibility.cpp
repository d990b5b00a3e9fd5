#include "ControlsAccessibility.h"

#include "AccessibleParts.h"
#include "QtColors.h"
#include "VelColorPick.h"
#include "VelSafePalette.h"

#include <array>

namespace {
constexpr int BarCount = 3;

// One bar of the picker: its channel is the slider's value. A value set by a client acts as a
// press on the bar at that value.
class TAccessibleBar : public TAccessiblePart, public QAccessibleValueInterface
{
public:
    using TAccessiblePart::TAccessiblePart;

    QAccessible::Role role() const override { return QAccessible::Slider; }

    QString text(QAccessible::Text t) const override
    {
        static constexpr std::array<const char *, BarCount> names {
            QT_TRANSLATE_NOOP("TVelColorPick", "Red"), QT_TRANSLATE_NOOP("TVelColorPick", "Green"),
            QT_TRANSLATE_NOOP("TVelColorPick", "Blue")};
        if (t == QAccessible::Name)
            return TVelColorPick::tr(names[Index()]);
        return t == QAccessible::Value ? QString::number(currentValue().toInt()) : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !isValid() || !Picker()->isVisible();
        state.invalid = !isValid();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this)
                                                : nullptr;
    }

    QVariant currentValue() const override
    {
        if (!isValid())
            return 0;
        const std::array<int, BarCount> channels {Picker()->Red(), Picker()->Green(),
                                                  Picker()->Blue()};
        return channels[Index()];
    }

    void setCurrentValue(const QVariant &value) override
    {
        if (isValid())
            Picker()->PressBand(Index() + 1, value.toInt());
    }

    QVariant maximumValue() const override { return 255; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

protected:
    QRect LocalRect() const override { return Picker()->BarRect(Index() + 1); }

private:
    TVelColorPick *Picker() const { return static_cast<TVelColorPick *>(Control()); }
};

// The container of the bars, named by the window like any control.
class TAccessibleColorPick : public QAccessibleWidget
{
public:
    explicit TAccessibleColorPick(TVelColorPick *picker)
        : QAccessibleWidget(picker, QAccessible::Grouping),
          FBars([picker](int index) { return new TAccessibleBar(picker, index); })
    {
    }

    int childCount() const override { return BarCount; }

    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < BarCount ? FBars.At(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return FBars.IndexOf(child);
    }

private:
    mutable TAccessibleParts FBars;
};

// A cell of the palette, named by its color's code, selected while its color is the palette's.
// Its Press action is a click on it.
class TAccessibleCell : public TAccessibleActionPart, public QAccessibleTableCellInterface
{
public:
    TAccessibleCell(TVelSafePalette *palette, int index)
        : TAccessibleActionPart(palette, index, pressAction())
    {
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return ColorCodeText(SplitRGB(TVelSafePalette::CellColor(Index())));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        state.invisible = !isValid() || !Palette()->isVisible();
        state.selectable = true;
        state.selected = isSelected();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return TAccessibleActionPart::interface_cast(t);
    }

    bool isSelected() const override
    {
        return isValid() && TVelSafePalette::CellOf(Palette()->Color()) == Index();
    }

    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Index() % TVelSafePalette::Columns; }
    int rowIndex() const override { return Index() / TVelSafePalette::Columns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

protected:
    void Act() override { Palette()->PressCell(Index()); }
    QRect LocalRect() const override { return TVelSafePalette::CellRect(Index()); }

private:
    TVelSafePalette *Palette() const { return static_cast<TVelSafePalette *>(Control()); }
};

// The palette as a table of 12 rows of 18 cells; its children are the cells, row by row. The
// selection follows the palette's color: a client changes it by pressing a cell.
class TAccessibleSafePalette : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TAccessibleSafePalette(TVelSafePalette *palette)
        : QAccessibleWidget(palette, QAccessible::Table),
          FCells([palette](int index) { return new TAccessibleCell(palette, index); })
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this)
                                                : QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return TVelSafePalette::CellCount; }

    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < TVelSafePalette::CellCount ? FCells.At(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return FCells.IndexOf(child);
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int index = 0; index < TVelSafePalette::CellCount; ++index) {
            if (TVelSafePalette::CellRect(index).contains(local))
                return child(index);
        }
        return nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }

    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return child(row * TVelSafePalette::Columns + column);
    }

    int selectedCellCount() const override { return SelectedCell() >= 0 ? 1 : 0; }

    QList<QAccessibleInterface *> selectedCells() const override
    {
        if (SelectedCell() < 0)
            return {};
        return {child(SelectedCell())};
    }

    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return TVelSafePalette::Columns; }
    int rowCount() const override { return TVelSafePalette::Rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // One cell is selected at most; whole rows and columns never are.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    int SelectedCell() const
    {
        return TVelSafePalette::CellOf(static_cast<TVelSafePalette *>(widget())->Color());
    }

    mutable TAccessibleParts FCells;
};

QAccessibleInterface *ControlsAccessible(const QString &className, QObject *object)
{
    if (className == u"TVelColorPick")
        return new TAccessibleColorPick(static_cast<TVelColorPick *>(object));
    if (className == u"TVelSafePalette")
        return new TAccessibleSafePalette(static_cast<TVelSafePalette *>(object));
    return nullptr;
}
} // namespace

void InstallControlsAccessibility()
{
    QAccessible::installFactory(ControlsAccessible); // once: Qt ignores a second installation
}
