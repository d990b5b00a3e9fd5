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
// Return and Space click, as on a button.
void TPaintBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), mapToGlobal(QPoint()));
        QCoreApplication::sendEvent(this, &menu);
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
               && modifiers == Qt::NoModifier && OnClick) {
        Click();
    } else {
        TClickable<QWidget>::keyPressEvent(event);
    }
}
