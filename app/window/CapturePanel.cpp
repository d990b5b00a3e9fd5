#include "CapturePanel.h"

#include "CaptureArea.h"
#include "CaptureSession.h"
#include "ErrorReport.h"
#include "Image.h"
#include "Panel.h"
#include "Screen.h"
#include "VelColorPick.h"
#include "X11StillSource.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {
// In the user's language, hence read when needed: the translation is installed after start.
QString CaptureCaption()
{
    return QCoreApplication::translate("TfrmColors", "&Capture");
}

QString FreezeCaption()
{
    return QCoreApplication::translate("TfrmColors", "&Freeze");
}

constexpr int HoverOn = 2;

// A click or a hover before any capture finds the picture white, and the image shows it so.
const QImage &PictureRead(TImage &image)
{
    if (!image.HasPicture())
        image.PictureToDrawOn();
    return image.Picture();
}
} // namespace

TCapturePanel::TCapturePanel(QWidget *window, const TControls &controls)
    : QObject(window), FWindow(window), Controls(controls),
      CaptureScreen(std::make_unique<TQtScreen>())
{
}

TCapturePanel::~TCapturePanel() = default;

// The caption is the record of the state: "&Capture" while stopped, "&Freeze" while running.
// Where the screen cannot be read live, running is the capture over a still image.
void TCapturePanel::btnStartClick2(QObject *)
{
    if (Controls.btnStart->text() == CaptureCaption()) {
        Controls.btnStart->setText(FreezeCaption());
        if (ScreenReadAsStills())
            StartStillCapture();
        else
            Controls.tcap->start();
    } else {
        Controls.tcap->stop();
        EndStill();
    }
}

void TCapturePanel::ShowCapturing()
{
    FShowAfterStill = ScreenReadAsStills();
    if (!FShowAfterStill)
        FWindow->show();
    Controls.btnStart->click();
}

// Under Wayland a client may read neither the screen nor the pointer: one still of each monitor,
// shown full screen on that monitor to pick from, or, where the desktop gives none, a color from
// its own picker. The keys go to the main window's monitor at first.
void TCapturePanel::StartStillCapture()
{
    FStillPick = new TStillPick(
        [this] {
            return TPickView {FWindow->screen(), Controls.czoom->currentText().toInt(),
                              Controls.imcap->size()};
        },
        CaptureTimeout, this);
    ConnectGuarded(FStillPick, &TStillPick::Magnified, this, [this](const QImage &picture) {
        Controls.imcap->PictureToDrawOn() = picture;
    });
    ConnectGuarded(FStillPick, &TStillPick::Picked, this, [this](const QColor &color) {
        EndStill();
        Controls.clrpick->setColor(FromQColor(color));
    });
    ConnectGuarded(FStillPick, &TStillPick::Cancelled, this, [this] { EndStill(); });
    ConnectGuarded(FStillPick, &TStillPick::Failed, this,
                   [this](const std::optional<QString> &reason) {
                       EndStill(); // nothing to pick from: stopped, as after a freeze
                       if (reason)
                           ShowDefaultError(CannotCaptureMessage(*reason));
                   });
    FStillPick->Start();
}

void TCapturePanel::EndStill()
{
    if (std::exchange(FShowAfterStill, false))
        FWindow->show();
    if (FStillPick) { // this may run inside one of its own signals
        FStillPick->disconnect(this);
        FStillPick->deleteLater(); // its windows with it
        FStillPick = nullptr;
    }
    Controls.btnStart->setText(CaptureCaption());
    Controls.imcap->Tag = HoverOn;
}

const std::vector<TCaptureOverlay *> &TCapturePanel::StillCaptureWindows() const
{
    static const std::vector<TCaptureOverlay *> none;
    return FStillPick ? FStillPick->Windows() : none;
}

void TCapturePanel::tcapTimer(QObject *)
{
    CaptureTick(*CaptureScreen, CaptureScreen->FromLogical(FWindow->frameGeometry()),
                Controls.czoom->currentText().toInt(), *Controls.imcap);
}

void TCapturePanel::imcapMouseDown2(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int X,
                                    int Y)
{
    const QImage &picture = PictureRead(*Controls.imcap);
    if (picture.valid(X, Y))
        Controls.clrpick->setColor(FromQColor(picture.pixelColor(X, Y)));
}

// Previews the pixel under the pointer, once a capture has been frozen.
void TCapturePanel::imcapMouseMove2(QObject *, Qt::KeyboardModifiers, int X, int Y)
{
    if (Controls.imcap->Tag != HoverOn)
        return;
    Controls.imcap->setCursor(Qt::PointingHandCursor);
    const QImage &picture = PictureRead(*Controls.imcap);
    if (picture.valid(X, Y))
        Controls.ptmp->setColor(FromQColor(picture.pixelColor(X, Y)));
}
