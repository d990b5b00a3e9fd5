#include "PortalSources.h"

#include "MonitorPart.h"
#include "Portal.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// One image of the whole desktop, cut into the screens' parts.
QList<QImage> ScreenParts(const QImage &still)
{
    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    QList<QImage> parts;
    for (const QScreen *screen : QGuiApplication::screens())
        parts.append(MonitorPart(still, desktop, screen->geometry(), screen->devicePixelRatio()));
    return parts;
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
    portal->Screenshot([answer](const QImage &still) { emit answer->Stills(ScreenParts(still)); },
                       [answer](const QString &reason) { emit answer->Failed(reason); });
    return std::move(request);
}

std::unique_ptr<TCaptureRequest> TPortalPickColorSource::Request(std::chrono::milliseconds timeout)
{
    auto [request, portal] = PortalRequest(timeout);
    TCaptureRequest *answer = request.get();
    portal->PickColor([answer](const QColor &color) { emit answer->Color(color); },
                      [answer](const QString &reason) { emit answer->Failed(reason); });
    return std::move(request);
}
