#pragma once

#include "Events.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

// Mouse moves carry no button: they arrive with or without one held.
using TMouseMoveEvent
    = std::function<void(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;

// The pointer in the windowing system's own device pixels, where the platform tells them.
using TNativePointerPos = std::function<std::optional<QPoint>()>;

// An image control: shows its picture unscaled at its top-left corner, one picture pixel per
// logical pixel, so mouse coordinates on the control are picture coordinates.
class TImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)

public:
    explicit TImage(QWidget *parent = nullptr);

    // The picture; null until it is first drawn on.
    const QImage &Picture() const { return FPicture; }
    // The picture to draw on, created filled white at the control's size the first time; the
    // control shows it from then on, and the result at its next paint.
    QImage &PictureToDrawOn();
    bool HasPicture() const { return !FPicture.isNull(); }

    // Free for the owner's own state; the control never reads it.
    int Tag = 0;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    // Asked at a scale factor, where Qt's logical positions are coarser than the picture's
    // pixels; without it, or without an answer, the logical position is taken.
    TNativePointerPos NativePointerPos;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The picture pixel under the pointer. At a scale factor Qt's whole logical positions can be
    // half a pixel off, which names the neighbour of the pixel shown under the pointer.
    QPoint PicturePixelAt(const QMouseEvent &event) const;

    QImage FPicture;
};
