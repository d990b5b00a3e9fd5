#pragma once

#include "StillPick.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <vector>

class QComboBox;
class QPushButton;
class QTimer;
class TCaptureOverlay;
class TImage;
class TPanel;
class TQtScreen;
class TVelColorPick;

// Capture from the screen: Capture and Freeze, the magnified picture with its zoom, a pick in it
// and the hover's preview; live where the screen can be read, otherwise over stills of every
// monitor. A picked color becomes the current color through the picker. The hover works while the
// Tag of the picture is HoverOn, from the first freeze on.
class TCapturePanel : public QObject
{
public:
    struct TControls
    {
        QPushButton *btnStart;
        QComboBox *czoom;
        TImage *imcap;
        TPanel *ptmp;
        TVelColorPick *clrpick;
        QTimer *tcap;
    };

    // window: the part of the screen around it is read live; it is shown once a capture that
    // ShowCapturing started is over.
    TCapturePanel(QWidget *window, const TControls &controls);
    ~TCapturePanel() override;

    void btnStartClick2(QObject *Sender);
    void tcapTimer(QObject *Sender);
    void imcapMouseDown2(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void imcapMouseMove2(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    // Shows the window with the capture running, as after a click on Capture. Where the screen
    // is read over stills, the window comes once the capture is over, so that it hides nothing
    // of what the stills show.
    void ShowCapturing();

    // For tests: the windows of the capture over stills, one per monitor, while they are shown,
    // and the wait they shorten: a desktop that neither answers nor fails within it counts as
    // failed.
    const std::vector<TCaptureOverlay *> &StillCaptureWindows() const;
    void SetCaptureTimeout(std::chrono::milliseconds timeout) { CaptureTimeout = timeout; }

private:
    void StartStillCapture();
    // Back to stopped, as after a freeze.
    void EndStill();

    QWidget *FWindow;
    TControls Controls;
    // The screen read live.
    std::unique_ptr<TQtScreen> CaptureScreen;
    std::chrono::milliseconds CaptureTimeout = TStillPick::Timeout;
    TStillPick *FStillPick = nullptr; // from Capture until its outcome or the freeze
    bool FShowAfterStill = false; // the window waits for the capture over stills to end
};
