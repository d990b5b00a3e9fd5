#include "PaintBox.h"

#include "ErrorReport.h"

#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent) { }

void TPaintBox::paintEvent(QPaintEvent *)
{
    if (!OnPaint)
        return;
    QPainter canvas(this);
    RunGuardedDeferred([&] { OnPaint(this, canvas); });
}

void TPaintBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        LeftPressed = true;
}

void TPaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !LeftPressed)
        return;
    LeftPressed = false;
    // The press grabbed the mouse, so a release outside still arrives here: it is no click.
    if (rect().contains(event->position().toPoint()))
        RunGuarded([&] { Raise(OnClick, this); });
}
