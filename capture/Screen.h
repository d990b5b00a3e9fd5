#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

class QScreen;

// The screen as the capture sees it. All coordinates are device pixels of the whole desktop as the
// windowing system lays it out (on X11 the root window's), in which each monitor is a rectangle.
class TScreen
{
public:
    virtual ~TScreen() = default;

    virtual QPoint PointerPos() const = 0;
    // The bounds of every monitor.
    virtual QList<QRect> Monitors() const = 0;
    // The pixels of area, which lies on one monitor, as an image of exactly area's size; a null
    // image when they cannot be read.
    virtual QImage Grab(const QRect &area) = 0;
};

// The pointer in the windowing system's own pixels (device pixels, X11 root window coordinates),
// when the platform tells them. Qt rounds its logical positions from these, losing half of them at
// a scale factor of 2.
std::optional<QPoint> NativePointerPos();

// A Qt screen's bounds in device pixels. Its logical bounds share the top-left corner, but their
// size is rounded at fractional scale factors and cannot give these back.
QRect DeviceGeometry(const QScreen *screen);

// The screen through Qt's own screen grabbing, or on X11 read straight from the server where its
// pixels need no converting. Qt works in logical pixels, which a scale factor makes coarser than
// the display's, and each monitor may have a scale factor of its own; this class converts so that
// callers never see them.
class TQtScreen final : public TScreen
{
public:
    QPoint PointerPos() const override;
    QList<QRect> Monitors() const override;
    // Tells the reason of the first failure on standard error; later ones are silent, as a
    // failing grab usually fails on every tick.
    QImage Grab(const QRect &area) override;

    // A rectangle in Qt's global logical coordinates, such as a window's frame geometry, in the
    // coordinates above, by the scale of the monitor holding its top-left corner.
    QRect FromLogical(const QRect &logical) const;

    // As Grab, silent: a null image and the reason when the pixels cannot be read.
    QImage GrabOrFail(const QRect &area, QString &reason) const;

private:

    bool FFailureReported = false;
};
