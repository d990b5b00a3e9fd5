#include "Panel.h"

#include "ErrorReport.h"

#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(QWidget *parent) : QFrame(parent)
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

void TPanel::mousePressEvent(QMouseEvent *event)
{
    m_click.Press(*event);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.Release(*event, *this))
        RunGuarded([this] { Raise(OnClick, this); });
}
