#include "CaptureArea.h"

#include "Image.h"
#include "MonitorPart.h"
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
} // namespace

void StretchOnto(const QImage &source, const QRect &area, QImage &picture)
{
    if (source.isNull() || picture.isNull() || !source.rect().contains(area))
        return;
    SampleInto(source, NearestIndices(picture.width(), area.x(), area.width()),
               NearestIndices(picture.height(), area.y(), area.height()), picture);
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
