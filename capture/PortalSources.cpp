/*
 * Each capture request gets a TPortal of its own as a child object, and the portal's callbacks
 * become that request's Stills, Color or Failed signals.
 */
#include "PortalSources.h"

#include "MonitorPart.h"
#include "Portal.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// Cuts one image of the whole desktop into the screens' parts, as they are laid out now.
TPortal::TCut ScreenParts()
{
    QRect desktop;
    QList<std::pair<QRect, qreal>> monitors;
    for (const QScreen *screen : QGuiApplication::screens()) {
        // Unites logical bounds: two 1920 x 1080 screens side by side give 3840 x 1080.
        desktop |= screen->geometry();
        monitors.append({screen->geometry(), screen->devicePixelRatio()});
    }
    // Runs on TPortal's worker thread, so it holds copies of the bounds and ratios and touches no
    // QScreen.
    return [desktop, monitors](const QImage &still) {
        QList<QImage> parts;
        for (const auto &[monitor, ratio] : monitors)
            parts.append(MonitorPart(still, desktop, monitor, ratio));
        return parts;
    };
}

// A request answered through a TPortal of its own, which goes, and cancels, with it.
std::pair<std::unique_ptr<TCaptureRequest>, TPortal *>
PortalRequest(std::chrono::milliseconds timeout)
{
    auto request = std::make_unique<TCaptureRequest>();
    auto *portal = new TPortal(request.get());
    portal->Timeout = timeout;
    return {std::move(request), portal};
}
} // namespace

std::unique_ptr<TCaptureRequest> TPortalScreenshotSource::Request(std::chrono::milliseconds timeout)
{
    auto [request, portal] = PortalRequest(timeout);
    TCaptureRequest *answer = request.get();
    // No callback runs before this returns, even without a session bus, so the caller can still
    // connect to the signals.
    portal->Screenshot(
        ScreenParts(), [answer](const QList<QImage> &stills) { emit answer->Stills(stills); },
        [answer](const QString &reason) { emit answer->Failed(reason); });
    return std::move(request);
}

std::unique_ptr<TCaptureRequest> TPortalPickColorSource::Request(std::chrono::milliseconds timeout)
{
    auto [request, portal] = PortalRequest(timeout);
    TCaptureRequest *answer = request.get();
    portal->PickColor([answer](const QColor &color) { emit answer->Color(color); },
                      [answer](const QString &reason) { emit answer->Failed(reason); });
    // A structured binding is not moved implicitly on return, and a unique_ptr cannot be copied.
    return std::move(request);
}
