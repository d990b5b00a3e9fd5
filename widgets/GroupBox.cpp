#include "GroupBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>

TGroupBox::TGroupBox(QWidget *parent) : QGroupBox(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TGroupBox::TLook TGroupBox::CurrentLook() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QWidget *under = parentWidget() ? parentWidget() : this;
    return {option.rect,
            option.state,
            option.palette.cacheKey(),
            under->palette().brush(QPalette::Window),
            option.text,
            font(),
            style(),
            devicePixelRatioF()};
}

// Qt's own painting of the box, rendered outside a paint event (a widget cannot render itself
// inside one), so that the picture is the one the box shows.
void TGroupBox::DrawFace()
{
    m_facePending = false;
    m_look = CurrentLook();
    m_face = QImage(m_look.Rect.size() * m_look.PixelRatio, QImage::Format_RGB32);
    m_face.setDevicePixelRatio(m_look.PixelRatio);
    QPainter painter(&m_face);
    painter.fillRect(m_look.Rect, m_look.Background);
    m_drawingFace = true;
    render(&painter, QPoint(), QRegion(), {});
    m_drawingFace = false;
}

void TGroupBox::paintEvent(QPaintEvent *event)
{
    if (m_drawingFace) {
        QGroupBox::paintEvent(event);
        return;
    }
    const TLook look = CurrentLook();
    if (m_face.isNull() || !(look == m_look)) {
        // Until the picture is drawn again, Qt paints the box the slow way.
        QPainter(this).fillRect(rect(), look.Background);
        QGroupBox::paintEvent(event);
        if (!std::exchange(m_facePending, true))
            QMetaObject::invokeMethod(this, &TGroupBox::DrawFace, Qt::QueuedConnection);
        return;
    }
    // One rectangle at a time: a plain copy each, where the whole region at once would go through
    // the general clipped blend.
    QPainter painter(this);
    for (const QRect &rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawImage(rect, m_face,
                          QRectF(QPointF(rect.topLeft()) * look.PixelRatio,
                                 QSizeF(rect.size()) * look.PixelRatio));
    }
}
