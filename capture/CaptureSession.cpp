/*
 * Asks a list of capture sources one after another until one answers with stills or a color, and
 * passes that answer on. A failure moves on to the next source, and the last one's reason becomes
 * the session's own. FRequest holds the request being waited for, and each answer goes through
 * Finish before anything else happens.
 */
#include "CaptureSession.h"

#include "CaptureLog.h"
#include "KWinSource.h"
#include "PortalSources.h"
#include "ScreencopySource.h"
#include "X11StillSource.h"

#include <QTimer>

QString CannotCaptureMessage(const QString &reason)
{
    return TCaptureSession::tr("Cannot capture the screen: %1").arg(reason);
}

TCaptureSession::TSources DesktopCaptureSources()
{
    TCaptureSession::TSources sources;
    // The order here is the order of asking, so the color picker's turn comes only after the other
    // four have failed.
    sources.push_back(std::make_unique<TX11StillSource>());
    sources.push_back(std::make_unique<TKWinSource>());
    sources.push_back(std::make_unique<TScreencopySource>());
    sources.push_back(std::make_unique<TPortalScreenshotSource>());
    sources.push_back(std::make_unique<TPortalPickColorSource>());
    return sources;
}

TCaptureSession::TCaptureSession(TSources sources, std::chrono::milliseconds timeout,
                                 QObject *parent)
    : QObject(parent), FSources(std::move(sources)), FTimeout(timeout)
{
}

TCaptureSession::~TCaptureSession() = default;

void TCaptureSession::Start()
{
    if (FSources.empty()) {
        // Emitted from the event loop, once Start has returned.
        QTimer::singleShot(0, this, [this] { emit Failed(tr("there is no way")); });
        return;
    }
    Ask(0);
}

void TCaptureSession::Ask(size_t index)
{
    qCInfo(CaptureLog, "asking %s", qUtf8Printable(FSources[index]->Name()));
    FRequest = FSources[index]->Request(FTimeout);
    TCaptureRequest *request = FRequest.get();
    connect(request, &TCaptureRequest::Stills, this, [this](const QList<QImage> &stills) {
        Finish();
        emit Stills(stills);
    });
    connect(request, &TCaptureRequest::Color, this, [this](const QColor &color) {
        Finish();
        emit Color(color);
    });
    connect(request, &TCaptureRequest::Failed, this,
            [this, index](const QString &reason) { WayFailed(index, reason); });
}

void TCaptureSession::WayFailed(size_t index, const QString &reason)
{
    // Must come before Ask, whose assignment to FRequest would otherwise delete the request inside
    // its own signal.
    Finish();
    qCInfo(CaptureLog, "%s failed: %s", qUtf8Printable(FSources[index]->Name()),
           qUtf8Printable(reason));
    const size_t next = index + 1;
    if (next == FSources.size()) {
        emit Failed(reason);
        return;
    }
    // With the desktop's list this holds only from index 3 to 4, where stills give way to a single
    // color.
    if (FSources[index]->GivesStills() && !FSources[next]->GivesStills())
        qCWarning(CaptureLog,
                  "The desktop gave no screenshot (%s); its color picker is asked "
                  "instead",
                  qUtf8Printable(reason));
    Ask(next);
}

// Lets go of the request that has just answered: it is inside its own signal, so it goes once
// that has returned. The session's own answer may then delete the session.
void TCaptureSession::Finish()
{
    // A further signal before the deletion would otherwise come back here with FRequest already
    // empty.
    FRequest->disconnect(this);
    FRequest.release()->deleteLater();
}
