#pragma once

#include "CssForms.h"
#include "StillPick.h"

#include <QObject>

// One color from the screen without the main window, for a shortcut or a script: the capture
// windows on every monitor, or the desktop's own picker, as the window's Capture takes them. The
// color goes to standard output in one form, on a line of its own, and nowhere else.
class TScreenPick : public QObject
{
public:
    explicit TScreenPick(TFormText format, QObject *parent = nullptr);

    // The event loop then ends with the exit status: 0 once the color is printed, ExitCancelled
    // on Escape, ExitNoCapture when no way could read the screen (the reason on standard error).
    void Start();

private:
    void Print(const QColor &color);

    TFormText FFormat;
    TStillPick FPick;
};

// Without a display there is no screen to read: says so as a pick that found no way does, and
// gives the exit status to end with.
int PickWithoutDisplay();
