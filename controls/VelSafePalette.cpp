#include "VelSafePalette.h"

#include "ErrorReport.h"
#include "QtColors.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Levels = 255 / SafeStep + 1;
constexpr int CellCount = Levels * Levels * Levels;
constexpr int GridColumns = 18;
constexpr int GridRows = CellCount / GridColumns;
constexpr int CellSize = 10;
// The grid is this size whatever the control's size.
constexpr QSize GridSize(GridColumns *CellSize, GridRows *CellSize);
// Not one of the 216 colors, so a press that reads it is on a grid line, not on the black cell.
const TColor GridColor = RGB(0, 0, 1);
// The frame of the marked cell covers this many of the cell's outermost pixel rings, the
// grid line included, so no neighbouring cell drawn later covers any of it.
constexpr int FrameWidth = 2;

// Color n + 1 of the 216: red changes slowest, blue fastest.
TColor SafeColor(int index)
{
    return RGB(index / (Levels * Levels) * SafeStep, index / Levels % Levels * SafeStep,
               index % Levels * SafeStep);
}
} // namespace

TVelSafePalette::TVelSafePalette(QWidget *parent)
    : QWidget(parent), FPicture(GridSize, QImage::Format_RGB32)
{
    resize(GridSize);
    setFocusPolicy(Qt::NoFocus);
    Paint();
}

void TVelSafePalette::setColor(TColor value)
{
    if (value == FColor)
        return;
    FColor = value;
    Paint();
    update();
}

QSize TVelSafePalette::sizeHint() const
{
    return GridSize;
}

void TVelSafePalette::Paint()
{
    FPictureColor = FColor;
    FPicture.fill(ToQRgb(GridColor));
    QPainter canvas(&FPicture);
    for (int index = 0; index < CellCount; ++index) {
        const QRect cell(index % GridColumns * CellSize, index / GridColumns * CellSize, CellSize,
                         CellSize);
        const TColor color = SafeColor(index);
        int inset = 1; // the cell's outermost pixels are the grid line
        if (color == FColor) {
            canvas.fillRect(cell, Qt::white);
            inset = FrameWidth;
        }
        canvas.fillRect(cell.adjusted(inset, inset, -inset, -inset), ToQRgb(color));
    }
}

void TVelSafePalette::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    // Beyond the grid of a control made larger nothing is drawn, so nothing can be taken.
    if (!FPicture.valid(X, Y))
        return;
    const TColor color = FromQRgb(FPicture.pixel(X, Y));
    if (color == GridColor)
        return;
    // Stored without a repaint: the frame stays where it was until the next one.
    FColor = color;
    Raise(OnMousedown, this, Button, Shift, X, Y);
}

void TVelSafePalette::paintEvent(QPaintEvent *)
{
    // A repaint the platform asks for (show, expose, resize) draws the stored state, so the next
    // showing after a press frames the cell it took.
    if (FPictureColor != FColor)
        Paint();
    QPainter(this).drawImage(0, 0, FPicture);
}

void TVelSafePalette::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    RunGuarded([&] { MouseDown(event->button(), event->modifiers(), point.x(), point.y()); });
}
