#pragma once

#include <QImage>
#include <QRect>

#include <vector>

// Fills picture with source pixels: picture pixel (x, y) is source pixel (columns[x], rows[y]).
// Repeats pixels and never blends them; the picture comes out opaque RGB32.
void SampleInto(const QImage &source, const std::vector<int> &columns, const std::vector<int> &rows,
                QImage &picture);

// The part of a still image of the whole desktop that one monitor shows, at that monitor's device
// resolution: ratio device pixels per logical pixel. desktop is the logical bounds of all monitors,
// which the image covers at whatever resolution it has (a desktop may give it finer than some
// monitors); monitor is this monitor's logical bounds. Each device pixel takes the image pixel
// under its centre.
QImage MonitorPart(const QImage &still, const QRect &desktop, const QRect &monitor, qreal ratio);
