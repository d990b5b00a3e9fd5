#include "CaptureWindows.h"

#include "CaptureLog.h"
#include "CaptureOverlay.h"
#include "MonitorPart.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

TCaptureWindows::~TCaptureWindows()
{
    qDeleteAll(FOverlays);
}

void TCaptureWindows::Show(const QList<QImage> &stills, QScreen *keysFirst, int zoom,
                           QSize pictureSize)
{
    // The keys' monitor last: the keys go there at first, also where the desktop gives them to
    // the newest window and refuses requests for them.
    QList<QScreen *> screens = QGuiApplication::screens().mid(0, stills.size());
    QList<QImage> ordered = stills.mid(0, screens.size());
    if (const qsizetype keys = screens.indexOf(keysFirst); keys >= 0) {
        screens.move(keys, screens.size() - 1);
        ordered.move(keys, ordered.size() - 1);
    }
    FShown = 0;
    for (qsizetype index = 0; index < screens.size(); ++index) {
        QScreen *screen = screens[index];
        const QRect monitor = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        const QImage &still = ordered[index];
        const QSize device(qRound(monitor.width() * ratio), qRound(monitor.height() * ratio));
        auto *overlay = new TCaptureOverlay(
            screen, still.size() == device ? still : MonitorPart(still, monitor, monitor, ratio),
            zoom, pictureSize);
        overlay->OnMagnify = [this](const QImage &picture) {
            if (OnMagnify)
                OnMagnify(picture);
        };
        overlay->OnPick = [this](QRgb color) {
            if (OnPick)
                OnPick(color);
        };
        overlay->OnCancel = [this] {
            if (OnCancel)
                OnCancel();
        };
        // Asked for once that window is up, so that the request cannot come after the pointer
        // has taken the keys to another monitor's.
        overlay->OnShown = [this, overlay, keys = screen == keysFirst] {
            if (keys
                && std::none_of(
                    FOverlays.begin(), FOverlays.end(),
                    [](const TCaptureOverlay *window) { return window->PointerCame(); }))
                overlay->requestActivate();
            WindowShown();
        };
        FOverlays.push_back(overlay);
        // Not showFullScreen, which would ask for the keys for every one of the windows.
        overlay->setWindowStates(Qt::WindowFullScreen);
        overlay->setVisible(true);
    }
}

void TCaptureWindows::Close()
{
    for (TCaptureOverlay *overlay : FOverlays)
        overlay->deleteLater(); // this may run inside one of their own events
    FOverlays.clear();
}

void TCaptureWindows::WindowShown()
{
    if (++FShown == FOverlays.size())
        qCInfo(CaptureLog, "the capture windows are shown");
}
