#include "VelSafePalette.h"

#include "AccessibleParts.h"
#include "ErrorReport.h"
#include "QtColors.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Levels = 255 / SafeStep + 1;
static_assert(TVelSafePalette::CellCount == Levels * Levels * Levels);
constexpr int CellSize = 10;
// The grid is this size whatever the control's size.
constexpr QSize GridSize(TVelSafePalette::Columns *CellSize, TVelSafePalette::Rows *CellSize);
// The frame of the marked cell covers this many of the cell's outermost pixel rings, the
// grid line included, so no neighbouring cell drawn later covers any of it.
constexpr int FrameWidth = 2;

// The palette's text color, its blue moved by one where it is one of the 216 colors: a press that
// reads it is on a grid line, not on a cell.
TColor GridColor(const QPalette &palette)
{
    const TColor text = FromQColor(palette.color(QPalette::Text));
    const TColorChannels channels = SplitRGB(text);
    return TVelSafePalette::CellOf(text) < 0 ? text
                                             : RGB(channels.Red, channels.Green, channels.Blue ^ 1);
}

TColor FrameColor(const QPalette &palette)
{
    const TColorChannels base = SplitRGB(FromQColor(palette.color(QPalette::Base)));
    return RGB(SafeChannels(base));
}
} // namespace

// Red changes slowest, blue fastest.
TColor TVelSafePalette::CellColor(int index)
{
    return RGB(index / (Levels * Levels) * SafeStep, index / Levels % Levels * SafeStep,
               index % Levels * SafeStep);
}

QRect TVelSafePalette::CellRect(int index)
{
    return {index % Columns * CellSize, index / Columns * CellSize, CellSize, CellSize};
}

int TVelSafePalette::CellOf(TColor color)
{
    if (color < 0 || color > 0xFFFFFF)
        return -1;
    const TColorChannels channels = SplitRGB(color);
    for (TChannel channel : {channels.Red, channels.Green, channels.Blue}) {
        if (channel % SafeStep != 0)
            return -1;
    }
    return (channels.Red / SafeStep * Levels + channels.Green / SafeStep) * Levels
        + channels.Blue / SafeStep;
}

void TVelSafePalette::PressCell(int index)
{
    const QPoint middle = CellRect(index).center();
    RunGuarded([&] { MouseDown(Qt::LeftButton, Qt::NoModifier, middle.x(), middle.y()); });
}

// Clients hear that the selection moved from the old color's cell to the new one's.
void TVelSafePalette::StoreColor(TColor value)
{
    if (value == FColor)
        return;
    const int before = CellOf(FColor);
    FColor = value;
    if (before >= 0)
        AnnounceSelected(this, before, false);
    if (CellOf(FColor) >= 0)
        AnnounceSelected(this, CellOf(FColor), true);
}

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
    StoreColor(value);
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
    FPictureGrid = GridColor(palette());
    const QRgb frame = ToQRgb(FrameColor(palette()));
    FPicture.fill(ToQRgb(FPictureGrid));
    QPainter canvas(&FPicture);
    for (int index = 0; index < CellCount; ++index) {
        const QRect cell = CellRect(index);
        const TColor color = CellColor(index);
        int inset = 1; // the cell's outermost pixels are the grid line
        if (color == FColor) {
            canvas.fillRect(cell, frame);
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
    if (color == FPictureGrid)
        return;
    // Stored without a repaint: the frame stays where it was until the next one.
    StoreColor(color);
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

void TVelSafePalette::changeEvent(QEvent *event)
{
    // The grid and the frame follow the palette; Qt repaints the control after this.
    if (event->type() == QEvent::PaletteChange)
        Paint();
    QWidget::changeEvent(event);
}

void TVelSafePalette::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    RunGuarded([&] { MouseDown(event->button(), event->modifiers(), point.x(), point.y()); });
}
