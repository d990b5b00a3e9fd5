/*
 * Adapts the callbacks of a KWin capture to a request's signals, passing screen names in the order
 * the stills must have.
 */
#include "KWinSource.h"

#include "KWinScreenShot.h"

#include <QGuiApplication>
#include <QScreen>

std::unique_ptr<TCaptureRequest> TKWinSource::Request(std::chrono::milliseconds timeout)
{
    auto request = std::make_unique<TCaptureRequest>();
    // A child of the request: deleting the request cancels the capture and drops the callbacks
    // holding answer.
    auto *shot = new TKWinScreenShot(request.get());
    shot->Timeout = timeout;
    QStringList names;
    for (const QScreen *screen : QGuiApplication::screens())
        names.append(screen->name());
    TCaptureRequest *answer = request.get();
    shot->CaptureScreens(
        names, [answer](const QList<QImage> &stills) { emit answer->Stills(stills); },
        [answer](const QString &reason) { emit answer->Failed(reason); });
    return request;
}
