#include "Label.h"

#include <QMouseEvent>

void TLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}
