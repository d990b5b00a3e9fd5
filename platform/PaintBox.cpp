#include "PaintBox.h"

#include "ErrorReport.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget *parent) : TClickable<QWidget>(parent) { }

void TPaintBox::paintEvent(QPaintEvent *)
{
    if (!OnPaint)
        return;
    QPainter canvas(this);
    RunGuardedDeferred([&] { OnPaint(this, canvas); });
}
