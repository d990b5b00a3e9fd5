#include "Image.h"

#include "ErrorReport.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
// The picture pixel under a logical position. With a scale factor the position can fall between
// whole logical pixels; the pixel shown there is the one it lies in, so round down.
QPoint PicturePixelAt(const QPointF &position)
{
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}
} // namespace

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true); // moves arrive without a button held
}

QImage &TImage::Picture()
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

void TImage::mousePressEvent(QMouseEvent *event)
{
    const QPoint pixel = PicturePixelAt(event->position());
    RunGuarded([&] {
        Raise(OnMouseDown, this, event->button(), event->modifiers(), pixel.x(), pixel.y());
    });
}

void TImage::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pixel = PicturePixelAt(event->position());
    RunGuarded([&] { Raise(OnMouseMove, this, event->modifiers(), pixel.x(), pixel.y()); });
}
