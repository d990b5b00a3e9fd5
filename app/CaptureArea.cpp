#include "CaptureArea.h"

#include "Image.h"
#include "Rounding.h"
#include "Screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {
// How far a point lies outside a rectangle, squared; 0 inside it.
qint64 SquaredDistance(const QPoint &point, const QRect &rect)
{
    const qint64 dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const qint64 dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return dx * dx + dy * dy;
}
} // namespace

QRect MonitorUnder(const QPoint &pointer, const QList<QRect> &monitors)
{
    QRect nearest;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (const QRect &monitor : monitors) {
        const qint64 distance = SquaredDistance(pointer, monitor);
        if (distance < nearestDistance) {
            nearest = monitor;
            nearestDistance = distance;
        }
    }
    return nearest;
}

QRect CaptureSource(const QPoint &pointer, const QSize &pictureSize, int zoom,
                    const QRect &monitor)
{
    const int dx = DivRoundHalfEven(pictureSize.width(), 2 * zoom);
    const int dy = DivRoundHalfEven(pictureSize.height(), 2 * zoom);
    QRect source(pointer.x() - dx, pointer.y() - dy, 2 * dx, 2 * dy);
    const int monitorRight = monitor.x() + monitor.width();
    const int monitorBottom = monitor.y() + monitor.height();
    if (source.left() < monitor.left())
        source.moveLeft(monitor.left());
    if (source.top() < monitor.top())
        source.moveTop(monitor.top());
    if (source.x() + source.width() > monitorRight)
        source.moveLeft(monitorRight - source.width());
    if (source.y() + source.height() > monitorBottom)
        source.moveTop(monitorBottom - source.height());
    return source;
}

namespace {
// The source index under the centre of each of count target pixels spread over sourceCount
// source pixels from start.
std::vector<int> NearestIndices(int count, int start, int sourceCount)
{
    std::vector<int> indices(count);
    for (int i = 0; i < count; ++i)
        indices[i] = start + static_cast<int>((2LL * i + 1) * sourceCount / (2LL * count));
    return indices;
}

// Picture pixel x takes source pixel columns[x], a run at a time: a source pixel repeated is one
// fill, source pixels side by side one copy, rather than a look-up for every pixel.
void CopyRow(const QRgb *from, const std::vector<int> &columns, QRgb *to)
{
    const int width = static_cast<int>(columns.size());
    for (int x = 0; x < width;) {
        int end = x + 1;
        if (end < width && columns[end] == columns[x]) {
            while (end < width && columns[end] == columns[x])
                ++end;
            std::fill(to + x, to + end, from[columns[x]]);
        } else {
            while (end < width && columns[end] == columns[end - 1] + 1)
                ++end;
            std::memcpy(to + x, from + columns[x], (end - x) * sizeof(QRgb));
        }
        x = end;
    }
}

// Fills picture with source pixels: picture pixel (x, y) is source pixel (columns[x], rows[y]).
void Sample(const QImage &source, const std::vector<int> &columns, const std::vector<int> &rows,
            QImage &picture)
{
    // An image with alpha, as screenshots come, is read as it is, its alpha set opaque row by row:
    // converting the whole of it first took longer than all the rest.
    const bool withAlpha = source.format() == QImage::Format_ARGB32;
    const QImage pixels = withAlpha ? source : source.convertToFormat(QImage::Format_RGB32);
    picture.convertTo(QImage::Format_RGB32);
    // Sizes read once, outside the loops that run for every pixel of every tick.
    const int width = picture.width();
    const int height = picture.height();
    uchar *const bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        auto *to = reinterpret_cast<QRgb *>(bits + y * stride);
        // Zoomed in, one source row makes several picture rows: the next ones copy the first.
        if (y > 0 && rows[y] == rows[y - 1]) {
            std::memcpy(to, bits + (y - 1) * stride, width * sizeof(QRgb));
            continue;
        }
        const auto *from = reinterpret_cast<const QRgb *>(pixels.constScanLine(rows[y]));
        CopyRow(from, columns, to);
        if (withAlpha)
            std::for_each(to, to + width, [](QRgb &pixel) { pixel |= 0xff000000; });
    }
}

// The image index under the centre of each of count device pixels from logical offset start, at
// ratio device pixels per logical pixel and scale image pixels per logical pixel.
std::vector<int> CentreIndices(int count, qreal start, qreal ratio, qreal scale, int imageCount)
{
    std::vector<int> indices(count);
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<int>(std::floor((start + (i + 0.5) / ratio) * scale));
        indices[i] = std::clamp(index, 0, imageCount - 1);
    }
    return indices;
}
} // namespace

void StretchOnto(const QImage &source, const QRect &area, QImage &picture)
{
    if (source.isNull() || picture.isNull() || !source.rect().contains(area))
        return;
    Sample(source, NearestIndices(picture.width(), area.x(), area.width()),
           NearestIndices(picture.height(), area.y(), area.height()), picture);
}

QImage MonitorPart(const QImage &still, const QRect &desktop, const QRect &monitor, qreal ratio)
{
    if (still.isNull() || desktop.isEmpty() || monitor.isEmpty())
        return {};
    QImage part(qRound(monitor.width() * ratio), qRound(monitor.height() * ratio),
                QImage::Format_RGB32);
    const qreal scaleX = qreal(still.width()) / desktop.width();
    const qreal scaleY = qreal(still.height()) / desktop.height();
    Sample(still,
           CentreIndices(part.width(), monitor.x() - desktop.x(), ratio, scaleX, still.width()),
           CentreIndices(part.height(), monitor.y() - desktop.y(), ratio, scaleY, still.height()),
           part);
    return part;
}

void CaptureTick(TScreen &screen, const QRect &windowFrame, int zoom, TImage &image)
{
    const QPoint pointer = screen.PointerPos();
    if (windowFrame.contains(pointer))
        return;
    const QRect source
        = CaptureSource(pointer, image.size(), zoom, MonitorUnder(pointer, screen.Monitors()));
    const QImage pixels = screen.Grab(source);
    if (pixels.isNull())
        return;
    StretchOnto(pixels, pixels.rect(), image.PictureToDrawOn());
}
