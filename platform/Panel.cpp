#include "Panel.h"

#include "ErrorReport.h"

#include <QMouseEvent>
#include <QPainter>

QColor ToQColor(TColor color, const QWidget &widget)
{
    if (color & 0xFF000000)
        return widget.palette().color(QPalette::Button);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor FromQColor(const QColor &color)
{
    return RGB(color.red(), color.green(), color.blue());
}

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
        painter.fillRect(contentsRect(), ToQColor(m_color, *this));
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
