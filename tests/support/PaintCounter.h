#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

// Counts the paint events a widget receives, so that a test knows a screen update happened.
class TPaintCounter : public QObject
{
public:
    explicit TPaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int Paints = 0;

    // Runs the event loop until the widget has painted once more.
    void WaitForPaint()
    {
        const int before = Paints;
        while (Paints == before)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};
