#pragma once

#include "Color.h"
#include "StillPick.h"
#include "ui_ColorsForm.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QColorDialog;
class QFileDialog;
class QPainter;
class QTimer;
class TCaptureOverlay;
class TColorListKeeper;
class TContrastWindow;
class TDesktopSettings;
class TQtScreen;
enum class TBannerChoice;

// The current color, shared by every handler of the window. It may leave 0..255 for a while when
// an editor is typed or pasted into; the refresh brings it back.
extern TChannel CurRed;
extern TChannel CurGreen;
extern TChannel CurBlue;

// Moves the current color to its web-safe neighbour.
void RoundCurrentToSafe();

// The one window. Its behaviour lies in handlers named after the control and event they serve;
// shared handlers tell their controls apart by Sender.
class TfrmColors : public QWidget, public Ui::TfrmColors
{
    Q_OBJECT

public:
    explicit TfrmColors(QWidget *parent = nullptr);
    ~TfrmColors() override;

    // The controls of the layout come with Ui::TfrmColors; these are the ones it cannot hold.
    QFileDialog *o = nullptr;
    QFileDialog *s = nullptr;
    QTimer *t;
    QTimer *tcap;
    QColorDialog *sysclr = nullptr;

    // Refresh (every view from CurRed, CurGreen, CurBlue)
    void clrpickChange(QObject *Sender);
    void clrpickMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                          int X, int Y);

    // Channel editors
    void drKeyPress(QObject *Sender, QChar &Key);
    void drChange(QObject *Sender);
    void dgChange(QObject *Sender);
    void dbChange(QObject *Sender);
    void MyLeave(QObject *Sender);
    void c1KeyPress(QObject *Sender, QChar &Key);
    void c1Change(QObject *Sender);
    void c1Exit(QObject *Sender);
    void u1DownClick(QObject *Sender);
    void u1UpClick(QObject *Sender);
    void efullChange(QObject *Sender);

    // Swatches, copy buttons and web-safe commands
    void cSafeClick(QObject *Sender);
    void btnCcClick(QObject *Sender);
    void btnmvSafeClick(QObject *Sender);
    void clrClick(QObject *Sender);
    void webclrClick(QObject *Sender);
    void VelSafePalette1Mousedown(QObject *Sender, Qt::MouseButton Button,
                                  Qt::KeyboardModifiers Shift, int X, int Y);

    // Color list
    void btnAddClick2(QObject *Sender);
    void btnDelClick2(QObject *Sender);
    void colorlistKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void colorlistClick2(QObject *Sender);
    void colorlistDrawItem2(TListBox *Control, int Index, const QRect &Rect, TOwnerDrawState State,
                            TCanvas &Canvas);
    void btnLoadClick2(QObject *Sender);
    void btnSaveClick2(QObject *Sender);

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

    // Banner
    void tTimer2(QObject *Sender);
    void pClick2(QObject *Sender);

    // For tests: what the window shows besides itself, and the wait they shorten.
    // The windows of the capture over a still image, one per monitor, while they are shown.
    const std::vector<TCaptureOverlay *> &StillCaptureWindows() const;
    // The contrast window, once opened.
    TContrastWindow *ContrastWindow() const { return Contrast; }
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
    void LoadStartupColorList();

    void UpdateColor();

    // The editors of one channel and the channel they edit.
    struct TChannelRow
    {
        TSpinEdit *Decimal = nullptr;
        TEdit *Hex = nullptr;
        TSpinButton *Stepper = nullptr;
        TChannel *Channel = nullptr;
        void (TfrmColors::*DecimalChange)(QObject *Sender) = nullptr;
    };
    const TChannelRow &RowOf(QObject *Sender) const;
    void TakeDecimal(QObject *Sender);
    void StepChannel(QObject *Sender, int direction);

    // Red, green, blue: the order in which the refresh writes each kind of editor.
    std::array<TChannelRow, 3> ChannelRows;

    // The copy buttons' menu of the forms of their color.
    void btnCcContextPopup(QObject *Sender, const QPoint &MousePos);

    // The screen read live.
    std::unique_ptr<TQtScreen> CaptureScreen;
    // Capture over a still image of the screen, where the screen cannot be read live.
    void StartStillCapture();
    void EndStill();
    std::chrono::milliseconds CaptureTimeout = TStillPick::Timeout;
    TStillPick *FStillPick = nullptr; // from Capture until its outcome or the freeze
    bool FShowAfterStill = false; // the window waits for the capture over stills to end

    // Contrast: the window opens from the swatch's menu, a list row's menu and its shortcut.
    QAction *actContrast;
    void actContrastExecute(QObject *Sender);
    void clrContextPopup(QObject *Sender, const QPoint &MousePos);
    void colorlistContextPopup(QObject *Sender, const QPoint &MousePos);
    // Opens the contrast window, text following the current color, on the background given or
    // the one it had.
    void OpenContrast(const std::optional<TColorChannels> &background);
    TContrastWindow *Contrast = nullptr;

    // Banner. It animates as the user chose (Stop or Play, kept across runs), or without a choice
    // as the desktop asks; resting, it shows its first step and no timer runs.
    QAction *actBannerMotion;
    void pPaint(QObject *Sender, QPainter &Canvas);
    void pContextPopup(QObject *Sender, const QPoint &MousePos);
    void actBannerMotionExecute(QObject *Sender);
    bool BannerAnimates() const;
    // The banner's timer, stopped while nobody can see the window, runs again once it is seen.
    void BannerFollowExposure(bool exposed);
    // Starts or rests the banner after the user's choice or the desktop's setting changed.
    void BannerFollowChoice();
    QImage BannerBitmap;
    bool BannerPaused = false;
    TBannerChoice BannerChoice;

    // What the desktop asks of the program's colors and motion.
    TDesktopSettings *Desktop;
    void DesktopColorSchemeChange(QObject *Sender);
    void DesktopAnimationsChange(QObject *Sender);

    // Asks for a new name of the row's color; the code stays as it is. Rows without a color have
    // no name to change.
    void RenameColor(int row);

    // Keeps the color list when it is not saved; made with the start list.
    std::unique_ptr<TColorListKeeper> ListKeeper;
};

extern TfrmColors *frmColors;
