#pragma once

#include <QChar>
#include <QObject>

#include <functional>

// Event properties of our own controls. Like method pointers they hold at most one handler, are
// called synchronously, and let a handler's exception travel back through our own code to the
// edge where Qt called us (see RunGuarded), never through Qt's frames.
using TNotifyEvent = std::function<void(QObject *Sender)>;
using TMouseEvent = std::function<void(QObject *Sender, Qt::MouseButton Button,
                                       Qt::KeyboardModifiers Shift, int X, int Y)>;
// Key is one character; setting it to QChar() (code 0) discards the keystroke.
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;
// Key is a Qt::Key code.
using TKeyEvent = std::function<void(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)>;

template<typename Event, typename... Args>
void Raise(const Event &event, Args &&...args)
{
    if (event)
        event(std::forward<Args>(args)...);
}
