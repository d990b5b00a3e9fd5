#include "VelColorPick.h"

#include "AccessibleParts.h"
#include "ErrorReport.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {
constexpr int BarWidth = 256;
constexpr int BandCount = 3;
// The bitmap follows the control's size, up to a bound that keeps absurd heights from
// allocating gigabytes; beyond it the control shows its background.
constexpr QSize MaxBitmapSize(4096, 4096);

struct TPixel
{
    qint64 X;
    qint64 Y;
};

// The rows [first, last) that a one-pixel line from row `from` to row `to` covers within an
// image `height` rows high. Like a pen's line, it leaves out its end point, whichever way it runs.
std::pair<int, int> LineRows(qint64 from, qint64 to, int height)
{
    const auto [first, last] = to >= from ? std::pair(from, to) : std::pair(to + 1, from + 1);
    return {static_cast<int>(std::clamp<qint64>(first, 0, height)),
            static_cast<int>(std::clamp<qint64>(last, 0, height))};
}

// numerator / denominator rounded to the nearest integer, halves upward; denominator > 0.
qint64 RoundedQuotient(qint64 numerator, qint64 denominator)
{
    const qint64 twice = 2 * numerator + denominator;
    const qint64 quotient = twice / (2 * denominator);
    return twice % (2 * denominator) < 0 ? quotient - 1 : quotient;
}

// A one-pixel line from `from` to `to` that leaves out its end point, as a pen's line does. Only
// the steps that fall inside the image are visited, so a far-off end costs nothing. Meant for the
// markers, whose lines run at most a few pixels across their long direction: the products below
// stay far inside 64 bits.
void DrawLine(QImage &image, TPixel from, TPixel to, QRgb color)
{
    const qint64 dx = to.X - from.X;
    const qint64 dy = to.Y - from.Y;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const qint64 steps = std::max(std::abs(dx), std::abs(dy));
    const qint64 start = alongX ? from.X : from.Y;
    const qint64 extent = alongX ? image.width() : image.height();
    const bool forward = (alongX ? dx : dy) > 0;
    const qint64 first = std::max<qint64>(0, forward ? -start : start - extent + 1);
    const qint64 last = std::min(steps, forward ? extent - start : start + 1);
    for (qint64 step = first; step < last; ++step) {
        const qint64 x = from.X + RoundedQuotient(step * dx, steps);
        const qint64 y = from.Y + RoundedQuotient(step * dy, steps);
        if (x >= 0 && x < image.width() && y >= 0 && y < image.height())
            reinterpret_cast<QRgb *>(image.scanLine(int(y)))[x] = color;
    }
}
} // namespace

TVelColorPick::TVelColorPick(QWidget *parent)
    : QWidget(parent), FBarBitmap(BarWidth, BandsHeight(), QImage::Format_RGB32)
{
    FBarBitmap.fill(palette().color(QPalette::Base));
    resize(FBarBitmap.size());
    setFocusPolicy(Qt::NoFocus);
    // Moves reach MouseMove with no button held too; a drag whose release went elsewhere goes on.
    setMouseTracking(true);
}

TVelColorRange TVelColorPick::Red() const
{
    return ReadChannel(RawRed);
}

void TVelColorPick::setRed(TVelColorRange value)
{
    SetRawChannel(RawRed, value);
}

TVelColorRange TVelColorPick::Green() const
{
    return ReadChannel(RawGreen);
}

void TVelColorPick::setGreen(TVelColorRange value)
{
    SetRawChannel(RawGreen, value);
}

TVelColorRange TVelColorPick::Blue() const
{
    return ReadChannel(RawBlue);
}

void TVelColorPick::setBlue(TVelColorRange value)
{
    SetRawChannel(RawBlue, value);
}

void TVelColorPick::setColor(TColor value)
{
    if (value == FColor)
        return;
    FColor = value;
    const TColorChannels channels = SplitRGB(value);
    RawRed = static_cast<TVelColorRange>(channels.Red);
    RawGreen = static_cast<TVelColorRange>(channels.Green);
    RawBlue = static_cast<TVelColorRange>(channels.Blue);
    PaintAtOnce();
}

void TVelColorPick::setColorHeight(int value)
{
    if (value == FColorHeight)
        return;
    FColorHeight = value;
    FitHeightToBands();
    PaintAtOnce();
}

void TVelColorPick::setSpace(int value)
{
    if (value == FSpace)
        return;
    FSpace = value;
    FitHeightToBands();
    PaintedAhead = false;
    update();
}

void TVelColorPick::setSafeColors(bool value)
{
    if (value == FSafeColors)
        return;
    FSafeColors = value;
    PaintAtOnce();
}

QSize TVelColorPick::sizeHint() const
{
    return {BarWidth, BandsHeight()};
}

void TVelColorPick::Paint()
{
    FColor = RGB(RawRed, RawGreen, RawBlue);
    AnnounceChannels();
    // Outside the guard: a handler's error leaves Paint before anything is drawn.
    Raise(OnChange, this);
    try {
        DrawBars();
    } catch (...) {
        // A picture that cannot be drawn is skipped without a word; a later repaint tries again.
    }
}

void TVelColorPick::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    // Any button starts a drag; a press during a drag only raises the event.
    for (int band = 1; band <= BandCount; ++band) {
        if (BandContains(band, band * BandPitch(), X, Y)) {
            if (FDragBand == IdleBand) {
                FDragBand = band;
                SetBandChannel(band, X);
            }
            break;
        }
    }
    Raise(OnMouseDown, this, Button, Shift, X, Y);
}

void TVelColorPick::PressBand(int band, int value)
{
    if (FDragBand != IdleBand || band < 1 || band > BandCount)
        return;
    const int x = std::clamp(value, 0, BarWidth - 1);
    const int y = int(std::clamp<qint64>((band - 1) * BandPitch(), 0, QWIDGETSIZE_MAX));
    RunGuarded([&] {
        MouseDown(Qt::LeftButton, Qt::NoModifier, x, y);
        MouseUp(Qt::LeftButton, Qt::NoModifier, x, y);
    });
}

QRect TVelColorPick::BarRect(int band) const
{
    const qint64 top = (band - 1) * BandPitch();
    return {0, int(std::clamp<qint64>(top, 0, QWIDGETSIZE_MAX)), width(), FColorHeight};
}

void TVelColorPick::MouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    if (FDragBand < 1 || FDragBand > BandCount)
        return;
    // The last band reaches down to the bottom of a control made taller than the bands.
    const qint64 bottom = FDragBand == BandCount ? height() : FDragBand * BandPitch();
    if (BandContains(FDragBand, bottom, X, Y))
        SetBandChannel(FDragBand, X);
}

void TVelColorPick::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    FDragBand = IdleBand;
}

void TVelColorPick::paintEvent(QPaintEvent *)
{
    if (!std::exchange(PaintedAhead, false))
        RunGuardedDeferred([this] { Paint(); });
    QPainter(this).drawImage(0, 0, FBarBitmap);
}

void TVelColorPick::showEvent(QShowEvent *event)
{
    // Being shown is a repaint the platform asks for, even if a setter has just drawn.
    PaintedAhead = false;
    QWidget::showEvent(event);
}

void TVelColorPick::resizeEvent(QResizeEvent *event)
{
    // A picture drawn ahead no longer fits.
    PaintedAhead = false;
    QWidget::resizeEvent(event);
}

void TVelColorPick::changeEvent(QEvent *event)
{
    // The gaps and the markers follow the palette; Qt repaints the control after this.
    if (event->type() == QEvent::PaletteChange)
        PaintedAhead = false;
    QWidget::changeEvent(event);
}

void TVelColorPick::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    RunGuarded([&] { MouseDown(event->button(), event->modifiers(), point.x(), point.y()); });
}

void TVelColorPick::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    RunGuarded([&] { MouseMove(event->modifiers(), point.x(), point.y()); });
}

void TVelColorPick::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    RunGuarded([&] { MouseUp(event->button(), event->modifiers(), point.x(), point.y()); });
}

TVelColorRange TVelColorPick::ReadChannel(TVelColorRange raw) const
{
    return FSafeColors ? static_cast<TVelColorRange>(SafeChannel(raw)) : raw;
}

void TVelColorPick::SetRawChannel(TVelColorRange &channel, TVelColorRange value)
{
    if (value == channel)
        return;
    channel = value;
    PaintAtOnce();
}

void TVelColorPick::SetBandChannel(int band, int x)
{
    const auto value = static_cast<TVelColorRange>(x); // the low 8 bits
    switch (band) {
    case 1:
        setRed(value);
        break;
    case 2:
        setGreen(value);
        break;
    default:
        setBlue(value);
        break;
    }
}

void TVelColorPick::PaintAtOnce()
{
    Paint();
    PaintedAhead = true;
    update();
}

void TVelColorPick::FitHeightToBands()
{
    resize(width(), BandsHeight());
    updateGeometry();
}

qint64 TVelColorPick::BandPitch() const
{
    return qint64(FColorHeight) + FSpace;
}

int TVelColorPick::BandsHeight() const
{
    return int(std::clamp<qint64>(BandCount * BandPitch(), 0, QWIDGETSIZE_MAX));
}

bool TVelColorPick::BandContains(int band, qint64 bottom, int x, int y) const
{
    return x >= 0 && x < width() && y >= (band - 1) * BandPitch() && y < bottom;
}

void TVelColorPick::DrawBars()
{
    FitBitmapToSize();
    if (FBarBitmap.isNull())
        return; // a control with no area has nothing to draw
    FBarBitmap.fill(palette().color(QPalette::Base));
    for (int band = 1; band <= BandCount; ++band)
        DrawBar(band);
    DrawMarkers();
}

void TVelColorPick::FitBitmapToSize()
{
    const QSize wanted = size().boundedTo(MaxBitmapSize);
    if (FBarBitmap.size() == wanted)
        return;
    QImage bitmap(wanted, QImage::Format_RGB32);
    if (bitmap.isNull() && !wanted.isEmpty())
        throw std::bad_alloc();
    FBarBitmap = std::move(bitmap);
}

void TVelColorPick::DrawBar(int band)
{
    const qint64 top = (band - 1) * BandPitch();
    const auto [first, last] = LineRows(top, top + FColorHeight, FBarBitmap.height());
    if (first >= last)
        return;
    // Every row of a bar is the same: compute one, copy it to the others.
    const int columns = std::min(BarWidth, FBarBitmap.width());
    auto *row = reinterpret_cast<QRgb *>(FBarBitmap.scanLine(first));
    for (int x = 0; x < columns; ++x)
        row[x] = ColumnColor(band, x);
    for (int y = first + 1; y < last; ++y)
        std::memcpy(FBarBitmap.scanLine(y), row, columns * sizeof(QRgb));
}

QRgb TVelColorPick::ColumnColor(int band, int x) const
{
    std::array<int, BandCount> channels {RawRed, RawGreen, RawBlue};
    channels[band - 1] = x;
    if (FSafeColors) {
        for (int &channel : channels)
            channel = SafeChannel(channel);
    }
    return qRgb(channels[0], channels[1], channels[2]);
}

void TVelColorPick::AnnounceChannels()
{
    const std::array<int, BandCount> channels {Red(), Green(), Blue()};
    for (int band = 0; band < BandCount; ++band) {
        if (std::exchange(FAnnounced[band], channels[band]) != channels[band])
            AnnounceValue(this, band, channels[band]);
    }
}

void TVelColorPick::DrawMarkers()
{
    const std::array<int, BandCount> values {RawRed, RawGreen, RawBlue};
    const QRgb color = palette().color(QPalette::Text).rgb();
    for (int band = 1; band <= BandCount; ++band) {
        // Pointing up: the base on the last row of the gap, the apex on the last row of the bar.
        const qint64 v = values[band - 1];
        const qint64 base = band * BandPitch() - 1;
        const qint64 apex = band * qint64(FColorHeight) + (band - 1) * qint64(FSpace) - 1;
        const std::array<TPixel, 4> outline {
            {{v - 2, base}, {v + 2, base}, {v, apex}, {v - 2, base}}};
        for (std::size_t corner = 1; corner < outline.size(); ++corner)
            DrawLine(FBarBitmap, outline[corner - 1], outline[corner], color);
    }
}
