#include "ColorsForm.h"

#include "CaptureSession.h"
#include "CaptureWindows.h"
#include "ErrorReport.h"

// Under Wayland a client may read neither the screen nor the pointer: one still of each monitor,
// shown full screen on that monitor to pick from, or, where the desktop gives none, a color from
// its own picker. The capture session tries the desktop's ways in turn.

void TfrmColors::StartStillCapture()
{
    FCapture = new TCaptureSession(DesktopCaptureSources(), CaptureTimeout, this);
    connect(FCapture, &TCaptureSession::Stills, this, [this](const QList<QImage> &stills) {
        if (!RunGuarded([&] { ShowStills(stills); }))
            EndStill(); // nothing to pick from: stopped, as after a freeze
    });
    ConnectGuarded(FCapture, &TCaptureSession::Color, this, [this](const QColor &color) {
        EndStill();
        clrpick->setColor(FromQColor(color));
    });
    ConnectGuarded(FCapture, &TCaptureSession::Failed, this, [this](const QString &reason) {
        EndStill();
        ShowDefaultError(CannotCaptureMessage(reason));
    });
    FCapture->Start();
}

// The keys go to the main window's monitor at first.
void TfrmColors::ShowStills(const QList<QImage> &stills)
{
    FStillWindows->OnMagnify = [this](const QImage &picture) {
        imcap->PictureToDrawOn() = picture;
    };
    FStillWindows->OnPick = [this](QRgb color) {
        EndStill();
        clrpick->setColor(FromQColor(QColor(color)));
    };
    FStillWindows->OnCancel = [this] { EndStill(); };
    FStillWindows->Show(stills, screen(), czoom->currentText().toInt(), imcap->size());
}
