#pragma once

#include "ui_ColorsForm.h"

#include <QWidget>


class QAction;
class QTimer;
class TBannerPanel;
class TCapturePanel;
class TChannelRows;
class TColorListPanel;
class TContrastOpener;
class TContrastWindow;
class TCurrentColor;
class TDesktopSettings;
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
    // Parts tests reach: the timers' handlers, and the capture's windows over stills and its wait.
    TBannerPanel &Banner() const { return *FBanner; }
    TCapturePanel &Capture() const { return *FCapture; }

    // Shows the window with the capture running, as after a click on Capture.
    void ShowCapturing();

    // The contrast window, once opened.
    TContrastWindow *ContrastWindow() const;
    // The commands of the window's shortcut and of the banner's menu.
    QAction *ContrastAction() const { return actContrast; }
    QAction *BannerMotionAction() const { return actBannerMotion; }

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
    // What the desktop asks of the program's colors and motion.
    TDesktopSettings *Desktop;

    // The current color and the parts, the window's children, made after the layout's controls.
    TCurrentColor *Color = nullptr;
    TChannelRows *FChannelRows = nullptr;
    TSwatches *FSwatches = nullptr;
    TContrastOpener *FContrast = nullptr;
    TColorListPanel *FColorList = nullptr;
    TBannerPanel *FBanner = nullptr;
    TCapturePanel *FCapture = nullptr;
};
