#pragma once

#include "DesktopInput.h"
#include "FormFixture.h"
#include "ProgramRun.h"

#include <QObject>

#include <functional>

class TCaptureOverlay;

// The capture over a still image, as under Wayland, driven from outside the program in device
// pixels, on one monitor or on two at different scales: on an X server posing as Wayland against
// a stand-in portal (tst_stillcapture.cpp), and in real headless sway, GNOME Shell and KWin
// sessions (tst_stillcapture_sway.cpp, _gnome.cpp, _kwin.cpp). What every one of them shares:
// picks over the still image by click and by keys, and Escape.
class TestStillCapture : public QObject
{
    Q_OBJECT

protected:
    // The screen the next screenshot shows is ready.
    virtual void PrepareScreen() {}
    // The screenshot's file is gone, and only that file.
    virtual void CheckScreenshotRemoved() = 0;
    // Whether the pointer can rest on this device pixel.
    virtual bool PointerReaches(int /*monitor*/, const QPoint & /*device*/) const { return true; }
    // The way the desktop gives the stills by.
    virtual QString ExpectedWay() const = 0;
    // Takes away what PrepareScreen showed.
    virtual void ClearScreen() {}
    bool StillShown(TfrmColors &form) const;
    static bool Show(FormFixture &fixture);
    // Whether the capture windows have the pointer, so that a click goes to them: one sent
    // before they have it may be lost.
    static bool PointerOnStill(const TfrmColors &form);
    // Moves the pointer to that device pixel of a monitor, again until the capture windows have
    // it: a desktop may pass over the moves made while it still brings the windows in (GNOME
    // Shell's animation); false where they never get it.
    bool BringPointer(const TfrmColors &form, int monitor, const QPoint &device);
    // The same for the capture windows of the program started with --pick.
    bool BringPointer(TProgramRun &program, int monitor, const QPoint &device);
    // Whether one of the capture windows has the keys.
    static bool KeysOnStill(const TfrmColors &form);
    // The capture window of a monitor, or none.
    static TCaptureOverlay *StillOn(const TfrmColors &form, int monitor);
    // Leaves the pointer on that device pixel with no motion of it still on its way to the
    // capture window: one that comes after the first key puts the pick point back under the
    // pointer, and the steps taken before it are lost.
    bool SettlePointer(const TfrmColors &form, int monitor, const QPoint &device);

    TDesktopInput Input;

private:
    bool MoveUntil(int monitor, const QPoint &device, const std::function<bool()> &came);

private slots:
    void pickOnEveryMonitor_data();
    void pickOnEveryMonitor();
    void escapeTakesNothing();
    void captureAtStart();
    void pickFromCommandLine();
};

// The main of each of them.
template<typename Test> int RunStillCaptureTest(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
