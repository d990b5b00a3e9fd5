#include "PaintBox.h"

#include "ErrorReport.h"
#include "FocusRect.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget *parent) : TClickable<QWidget>(parent) { }

void TPaintBox::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    if (OnPaint)
        RunGuardedDeferred([&] { OnPaint(this, canvas); });
    if (hasFocus())
        DrawFocusRect(canvas, rect());
}

void TPaintBox::focusInEvent(QFocusEvent *event)
{
    update();
    TClickable<QWidget>::focusInEvent(event);
}

void TPaintBox::focusOutEvent(QFocusEvent *event)
{
    update();
    TClickable<QWidget>::focusOutEvent(event);
}

// Qt turns only the menu key into a context menu; the desktops' other key for it is Shift+F10.
void TPaintBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), mapToGlobal(QPoint()));
        QCoreApplication::sendEvent(this, &menu);
        return;
    }
    TClickable<QWidget>::keyPressEvent(event);
}
