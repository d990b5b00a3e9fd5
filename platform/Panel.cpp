#include "Panel.h"

#include <QPainter>

TPanel::TPanel(QWidget *parent) : TClickable<QFrame>(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TPanel::setColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TPanel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), ResolveColor(m_color, palette()));
    }
    QFrame::paintEvent(event);
}
