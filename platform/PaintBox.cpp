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
    FClick.Press(*event);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (FClick.Release(*event, *this))
        RunGuarded([this] { Raise(OnClick, this); });
}
