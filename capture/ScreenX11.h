#pragma once

#include <QImage>
#include <QRect>

// Reads straight from the X server, built where the X11 client library is found; ScreenNoX11.cpp
// stands in elsewhere and reads nothing. NativePointerPos (Screen.h) comes from here too.

// The pixels of area straight from the root window, in one round trip to the X server, where
// Qt's grab asks twice and copies the pixels through a pixmap of its own: a capture tick waits on
// the server once more anyway, for the pointer. A null image off X11, where the root window's
// pixels would need converting, or when the server refuses.
QImage NativeGrab(const QRect &area);
