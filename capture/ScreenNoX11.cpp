#include "ScreenX11.h"

#include "Screen.h"

// Built without the X11 client library: Qt alone reads the pointer and the screen.
QImage NativeGrab(const QRect &)
{
    return {};
}

std::optional<QPoint> NativePointerPos()
{
    return std::nullopt;
}
