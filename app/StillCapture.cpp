#include "ColorsForm.h"

#include "CaptureArea.h"
#include "CaptureOverlay.h"
#include "ErrorReport.h"

#include <QGuiApplication>
#include <QScreen>

// Under Wayland a client may read neither the screen nor the pointer: the desktop portal gives
// one image of the whole desktop, shown full screen on every monitor to pick from; where it will
// not, the desktop's own color picker.

void TfrmColors::StartStillCapture()
{
    CapturePortal->Screenshot(
        [this](const QImage &still) { RunGuarded([&] { ShowStill(still); }); },
        [this](const QString &reason) { RunGuarded([&] { PickWithDesktop(reason); }); });
}

void TfrmColors::ShowStill(const QImage &still)
{
    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    const int zoom = czoom->currentText().toInt();
    for (QScreen *screen : QGuiApplication::screens()) {
        auto *overlay = new TCaptureOverlay(
            screen, MonitorPart(still, desktop, screen->geometry(), screen->devicePixelRatio()),
            zoom, imcap->size());
        overlay->OnMagnify = [this](const QImage &picture) { imcap->PictureToDrawOn() = picture; };
        overlay->OnPick = [this](QRgb color) {
            EndStill();
            clrpick->setColor(FromQColor(QColor(color)));
        };
        overlay->OnCancel = [this] { EndStill(); };
        FOverlays.push_back(overlay);
        overlay->showFullScreen();
        if (screen == this->screen()) // the keys go to the main window's monitor at first
            overlay->requestActivate();
    }
}

// The screenshot failed; the desktop's picker gives a color but no picture.
void TfrmColors::PickWithDesktop(const QString &screenshotFailure)
{
    qWarning("The desktop gave no screenshot (%s); its color picker is asked instead",
             qUtf8Printable(screenshotFailure));
    CapturePortal->PickColor(
        [this](const QColor &color) {
            RunGuarded([&] {
                EndStill();
                clrpick->setColor(FromQColor(color));
            });
        },
        [this](const QString &reason) {
            RunGuarded([&] {
                EndStill();
                ShowDefaultError(QStringLiteral("Cannot capture the screen: %1").arg(reason));
            });
        });
}
