#include "Image.h"

#include "ErrorReport.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {
QPoint Floor(const QPointF &position)
{
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}
} // namespace

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true); // moves arrive without a button held
}

QImage &TImage::PictureToDrawOn()
{
    if (FPicture.isNull()) {
        FPicture = QImage(size(), QImage::Format_RGB32);
        FPicture.fill(Qt::white);
    }
    update();
    return FPicture;
}

void TImage::paintEvent(QPaintEvent *)
{
    if (FPicture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), FPicture);
}

QPoint TImage::PicturePixelAt(const QMouseEvent &event) const
{
    const QPoint logical = Floor(event.position());
    const qreal ratio = devicePixelRatioF();
    const QScreen *shownOn = screen();
    if (ratio == 1.0 || !shownOn || !NativePointerPos)
        return logical;
    const std::optional<QPoint> native = NativePointerPos();
    if (!native)
        return logical;
    // Qt rounds the native position to the logical one; if this one does not round to the
    // event's, the pointer has moved since or the event did not come from it.
    const QPointF origin = shownOn->geometry().topLeft();
    const QPointF nativeOffset = QPointF(*native) - origin;
    if ((origin + nativeOffset / ratio).toPoint() != event.globalPosition().toPoint())
        return logical;
    const QPointF topLeft = (QPointF(mapToGlobal(QPoint())) - origin) * ratio;
    return Floor((nativeOffset - topLeft) / ratio);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    const QPoint pixel = PicturePixelAt(*event);
    RunGuarded([&] {
        Raise(OnMouseDown, this, event->button(), event->modifiers(), pixel.x(), pixel.y());
    });
}

void TImage::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pixel = PicturePixelAt(*event);
    RunGuarded([&] { Raise(OnMouseMove, this, event->modifiers(), pixel.x(), pixel.y()); });
}
