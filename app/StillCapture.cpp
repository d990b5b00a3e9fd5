#include "ColorsForm.h"

#include "CaptureSession.h"
#include "ErrorReport.h"
#include "StillPick.h"

// Under Wayland a client may read neither the screen nor the pointer: one still of each monitor,
// shown full screen on that monitor to pick from, or, where the desktop gives none, a color from
// its own picker.

void TfrmColors::StartStillCapture()
{
    // The keys go to the main window's monitor at first.
    FStillPick = new TStillPick(
        [this] { return TPickView {screen(), czoom->currentText().toInt(), imcap->size()}; },
        CaptureTimeout, this);
    ConnectGuarded(FStillPick, &TStillPick::Magnified, this,
                   [this](const QImage &picture) { imcap->PictureToDrawOn() = picture; });
    ConnectGuarded(FStillPick, &TStillPick::Picked, this, [this](const QColor &color) {
        EndStill();
        clrpick->setColor(FromQColor(color));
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
