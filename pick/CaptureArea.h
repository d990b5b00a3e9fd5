#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class TImage;
class TScreen;

// The monitor the capture copies from: the one under the pointer, or, where the pointer is
// between monitors, the nearest one. An empty rectangle when there are none.
QRect MonitorUnder(const QPoint &pointer, const QList<QRect> &monitors);

// The screen area copied onto a picture of pictureSize at zoom (1 or more) with the pointer at
// pointer: 2dx x 2dy pixels, dx and dy being the picture's width and height / zoom / 2 rounded
// half to even, with the pointer's pixel in column dx and row dy; then moved, keeping its size,
// onto monitor: right, down, left, up, in that order.
QRect CaptureSource(const QPoint &pointer, const QSize &pictureSize, int zoom,
                    const QRect &monitor);

// Copies area of source onto the whole of picture, repeating pixels and never blending them: each
// picture pixel takes the source pixel under its centre.
void StretchOnto(const QImage &source, const QRect &area, QImage &picture);

// One tick of the live copy. Coordinates are those of screen; windowFrame is the main window's
// outer bounds, title bar included. While the pointer is inside the frame, or when the screen
// cannot be read, nothing is drawn (and the picture is not even created).
void CaptureTick(TScreen &screen, const QRect &windowFrame, int zoom, TImage &image);
