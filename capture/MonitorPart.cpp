#include "MonitorPart.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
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

// Fills picture with source pixels: picture pixel (x, y) is source pixel (columns[x], rows[y]).
void SampleInto(const QImage &source, const std::vector<int> &columns, const std::vector<int> &rows,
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

QImage MonitorPart(const QImage &still, const QRect &desktop, const QRect &monitor, qreal ratio)
{
    if (still.isNull() || desktop.isEmpty() || monitor.isEmpty())
        return {};
    QImage part(qRound(monitor.width() * ratio), qRound(monitor.height() * ratio),
                QImage::Format_RGB32);
    const qreal scaleX = qreal(still.width()) / desktop.width();
    const qreal scaleY = qreal(still.height()) / desktop.height();
    SampleInto(
        still, CentreIndices(part.width(), monitor.x() - desktop.x(), ratio, scaleX, still.width()),
        CentreIndices(part.height(), monitor.y() - desktop.y(), ratio, scaleY, still.height()),
        part);
    return part;
}
