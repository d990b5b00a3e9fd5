#include "ColorsForm.h"

#include "CaptureArea.h"
#include "CaptureOverlay.h"
#include "CaptureSession.h"
#include "ErrorReport.h"
#include "MonitorPart.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

// Under Wayland a client may read neither the screen nor the pointer: one still of each monitor,
// shown full screen on that monitor to pick from, or, where the desktop gives none, a color from
// its own picker. The capture session tries the desktop's ways in turn.

void TfrmColors::StartStillCapture()
{
    FCapture = new TCaptureSession(DesktopCaptureSources(), CaptureTimeout, this);
    connect(FCapture, &TCaptureSession::Stills, this,
            [this](const QList<QImage> &stills) { RunGuarded([&] { ShowStills(stills); }); });
    connect(FCapture, &TCaptureSession::Color, this, [this](const QColor &color) {
        RunGuarded([&] {
            EndStill();
            clrpick->setColor(FromQColor(color));
        });
    });
    connect(FCapture, &TCaptureSession::Failed, this, [this](const QString &reason) {
        RunGuarded([&] {
            EndStill();
            ShowDefaultError(QStringLiteral("Cannot capture the screen: %1").arg(reason));
        });
    });
    FCapture->Start();
}

// One still per monitor, in the order of QGuiApplication::screens(), each brought to that
// monitor's device pixels where it has another size.
void TfrmColors::ShowStills(const QList<QImage> &stills)
{
    // The main window's monitor last: the keys go there at first, also where the desktop gives
    // them to the newest window and refuses requests for them.
    QList<QScreen *> screens = QGuiApplication::screens().mid(0, stills.size());
    QList<QImage> ordered = stills.mid(0, screens.size());
    if (const qsizetype main = screens.indexOf(this->screen()); main >= 0) {
        screens.move(main, screens.size() - 1);
        ordered.move(main, ordered.size() - 1);
    }
    const int zoom = czoom->currentText().toInt();
    for (qsizetype index = 0; index < screens.size(); ++index) {
        QScreen *screen = screens[index];
        const QRect monitor = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        const QImage &still = ordered[index];
        const QSize device(qRound(monitor.width() * ratio), qRound(monitor.height() * ratio));
        auto *overlay = new TCaptureOverlay(
            screen, still.size() == device ? still : MonitorPart(still, monitor, monitor, ratio),
            zoom, imcap->size());
        overlay->OnMagnify = [this](const QImage &picture) { imcap->PictureToDrawOn() = picture; };
        overlay->OnPick = [this](QRgb color) {
            EndStill();
            clrpick->setColor(FromQColor(QColor(color)));
        };
        overlay->OnCancel = [this] { EndStill(); };
        // The keys go to the main window's monitor at first, asked for once its window is up, so
        // that the request cannot come after the pointer has taken them to another monitor's.
        if (screen == this->screen()) {
            overlay->OnShown = [this, overlay] {
                if (std::none_of(FOverlays.begin(), FOverlays.end(),
                                 [](const TCaptureOverlay *window) { return window->PointerCame(); }))
                    overlay->requestActivate();
            };
        }
        FOverlays.push_back(overlay);
        // Not showFullScreen, which would ask for the keys for every one of the windows.
        overlay->setWindowStates(Qt::WindowFullScreen);
        overlay->setVisible(true);
    }
}
