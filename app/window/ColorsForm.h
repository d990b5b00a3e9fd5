#pragma once

#include "ui_ColorsForm.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

class QAction;
class QTimer;
class TBannerPanel;
class TCaptureOverlay;
class TCaptureSession;
class TCaptureWindows;
class TChannelRows;
class TColorListPanel;
class TContrastOpener;
class TContrastWindow;
class TCurrentColor;
class TDesktopSettings;
class TQtScreen;
class TSwatches;

// The one window: its layout, the parts that serve the layout's areas, and the wiring between
// them. The handlers, named after the control and event they serve, lie in the parts; shared
// handlers tell their controls apart by Sender.
class TfrmColors : public QWidget, private Ui::TfrmColors
{
    Q_OBJECT

public:
    explicit TfrmColors(QWidget *parent = nullptr);
    ~TfrmColors() override;

    // The color every view shows, which the tool windows follow too.
    TCurrentColor &CurrentColor() const { return *Color; }
    TChannelRows &ChannelRows() const { return *FChannelRows; }
    TSwatches &Swatches() const { return *FSwatches; }
    TColorListPanel &ColorList() const { return *FColorList; }
    TBannerPanel &Banner() const { return *FBanner; }

    // Screen capture
    void btnStartClick2(QObject *Sender);
    void tcapTimer(QObject *Sender);
    void imcapMouseDown2(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void imcapMouseMove2(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    // Shows the window with the capture running, as after a click on Capture. Where the screen
    // is read over stills, the window comes once the capture is over, so that it hides nothing
    // of what the stills show.
    void ShowCapturing();

    // For tests: what the window shows besides itself, and the wait they shorten.
    // The windows of the capture over a still image, one per monitor, while they are shown.
    const std::vector<TCaptureOverlay *> &StillCaptureWindows() const;
    // The contrast window, once opened.
    TContrastWindow *ContrastWindow() const;
    // The commands of the window's shortcut and of the banner's menu.
    QAction *ContrastAction() const { return actContrast; }
    QAction *BannerMotionAction() const { return actBannerMotion; }
    // Where the screen is read over stills, a desktop that neither answers nor fails within this
    // counts as failed.
    void SetCaptureTimeout(std::chrono::milliseconds timeout) { CaptureTimeout = timeout; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate(QObject *Sender);
    void FormDestroy(QObject *Sender);
    void Wire();
    void SetUpAccessibility();
    void DesktopColorSchemeChange(QObject *Sender);

    // The controls of the layout come with Ui::TfrmColors; these are the ones it cannot hold.
    QTimer *t; // the banner's steps
    QTimer *tcap; // the live capture's ticks
    QAction *actContrast;
    QAction *actBannerMotion;
    TCurrentColor *Color;
    // What the desktop asks of the program's colors and motion.
    TDesktopSettings *Desktop;

    // The parts, made with the window and gone before its controls.
    std::unique_ptr<TChannelRows> FChannelRows;
    std::unique_ptr<TSwatches> FSwatches;
    std::unique_ptr<TContrastOpener> FContrast;
    std::unique_ptr<TColorListPanel> FColorList;
    std::unique_ptr<TBannerPanel> FBanner;

    // The screen read live.
    std::unique_ptr<TQtScreen> CaptureScreen;
    // Capture over a still image of the screen, where the screen cannot be read live.
    void StartStillCapture();
    void ShowStills(const QList<QImage> &stills);
    void EndStill();
    std::chrono::milliseconds CaptureTimeout = std::chrono::seconds(60);
    std::unique_ptr<TCaptureWindows> FStillWindows;
    TCaptureSession *FCapture = nullptr; // from Capture until the stills or the color came
    bool FShowAfterStill = false; // the window waits for the capture over stills to end
};
