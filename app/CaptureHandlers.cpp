#include "ColorsForm.h"

#include "CaptureArea.h"
#include "Screen.h"
#include "StillPick.h"
#include "X11StillSource.h"

#include <QCoreApplication>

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

// The caption is the record of the state: "&Capture" while stopped, "&Freeze" while running.
// Where the screen cannot be read live, running is the capture over a still image.
void TfrmColors::btnStartClick2(QObject *)
{
    if (btnStart->text() == CaptureCaption()) {
        btnStart->setText(FreezeCaption());
        if (ScreenReadAsStills())
            StartStillCapture();
        else
            tcap->start();
    } else {
        tcap->stop();
        EndStill();
    }
}

void TfrmColors::ShowCapturing()
{
    FShowAfterStill = ScreenReadAsStills();
    if (!FShowAfterStill)
        show();
    btnStart->click();
}

// Back to stopped, as after a freeze.
void TfrmColors::EndStill()
{
    if (std::exchange(FShowAfterStill, false))
        show();
    if (FStillPick) { // this may run inside one of its own signals
        FStillPick->disconnect(this);
        FStillPick->deleteLater(); // its windows with it
        FStillPick = nullptr;
    }
    btnStart->setText(CaptureCaption());
    imcap->Tag = HoverOn;
}

const std::vector<TCaptureOverlay *> &TfrmColors::StillCaptureWindows() const
{
    static const std::vector<TCaptureOverlay *> none;
    return FStillPick ? FStillPick->Windows() : none;
}

void TfrmColors::tcapTimer(QObject *)
{
    CaptureTick(*CaptureScreen, CaptureScreen->FromLogical(frameGeometry()),
                czoom->currentText().toInt(), *imcap);
}

void TfrmColors::imcapMouseDown2(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    const QImage &picture = PictureRead(*imcap);
    if (picture.valid(X, Y))
        clrpick->setColor(FromQColor(picture.pixelColor(X, Y)));
}

// Previews the pixel under the pointer, once a capture has been frozen.
void TfrmColors::imcapMouseMove2(QObject *, Qt::KeyboardModifiers, int X, int Y)
{
    if (imcap->Tag != HoverOn)
        return;
    imcap->setCursor(Qt::PointingHandCursor);
    const QImage &picture = PictureRead(*imcap);
    if (picture.valid(X, Y))
        ptmp->setColor(FromQColor(picture.pixelColor(X, Y)));
}
