#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// The screen as the capture sees it. All coordinates are device pixels of the primary display,
// origin at its top-left corner.
class TScreen
{
public:
    virtual ~TScreen() = default;

    virtual QPoint PointerPos() const = 0;
    virtual QSize PrimaryDisplaySize() const = 0;
    // The pixels of area, an image of exactly area's size; a null image when they cannot be read.
    virtual QImage Grab(const QRect &area) = 0;
};

// The pointer in the windowing system's own pixels (device pixels, X11 root window coordinates),
// when the platform tells them. Qt rounds its logical positions from these, losing half of them at
// a scale factor of 2.
std::optional<QPoint> NativePointerPos();

// The screen through Qt's own screen grabbing. Qt works in logical pixels, which a scale factor
// makes coarser than the display's; this class converts so that callers never see them.
class TQtScreen final : public TScreen
{
public:
    QPoint PointerPos() const override;
    QSize PrimaryDisplaySize() const override;
    // Tells the reason of the first failure on standard error; later ones are silent, as a
    // failing grab usually fails on every tick.
    QImage Grab(const QRect &area) override;

    // A rectangle in Qt's global logical coordinates, such as a window's frame geometry, in the
    // coordinates above.
    QRect FromLogical(const QRect &logical) const;

private:
    QImage GrabOrFail(const QRect &area, QString &reason) const;

    bool FFailureReported = false;
};
