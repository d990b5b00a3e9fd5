#include "Panel.h"

#include <QAccessible>
#include <QEvent>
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
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void TPanel::setDropDown(QWidget *dropDown)
{
    if (dropDown == m_dropDown)
        return;
    if (m_dropDown)
        m_dropDown->removeEventFilter(this);
    m_dropDown = dropDown;
    if (m_dropDown)
        m_dropDown->installEventFilter(this);
}

bool TPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dropDown && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent expanded(this, changed);
        QAccessible::updateAccessibility(&expanded);
    }
    return TClickable<QFrame>::eventFilter(watched, event);
}

void TPanel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), ResolveColor(m_color, palette()));
    }
    QFrame::paintEvent(event);
}
