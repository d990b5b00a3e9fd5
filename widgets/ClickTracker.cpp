#include "ClickTracker.h"

#include <QMouseEvent>
#include <QWidget>

void TClickTracker::Press(const QMouseEvent &event)
{
    if (event.button() == Qt::LeftButton)
        FLeftPressed = true;
}

bool TClickTracker::Release(const QMouseEvent &event, const QWidget &control)
{
    if (event.button() != Qt::LeftButton || !FLeftPressed)
        return false;
    FLeftPressed = false;
    return control.rect().contains(event.position().toPoint());
}
