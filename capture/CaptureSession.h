#pragma once

#include "CaptureSource.h"

#include <chrono>
#include <memory>
#include <vector>

// One capture over stills: the ways the desktop may offer, tried in order until one gives stills
// or a color. A way that fails is logged and the next one taken at once; exactly one of the
// signals follows, on the event loop. Deleting the session cancels the way it is waiting for
// (from inside its own signals, deleteLater it).
class TCaptureSession : public QObject
{
    Q_OBJECT

public:
    using TSources = std::vector<std::unique_ptr<TCaptureSource>>;

    TCaptureSession(TSources sources, std::chrono::milliseconds timeout, QObject *parent = nullptr);
    ~TCaptureSession() override;

    void Start();

signals:
    void Stills(const QList<QImage> &stills);
    void Color(const QColor &color);
    // Every way failed: the last one's reason.
    void Failed(const QString &reason);

private:
    void Ask(size_t index);
    void WayFailed(size_t index, const QString &reason);
    void Finish();

    TSources FSources;
    std::chrono::milliseconds FTimeout;
    std::unique_ptr<TCaptureRequest> FRequest;
};

// What the user is told when every way failed, in the user's language: "Cannot capture the
// screen: " and the reason.
QString CannotCaptureMessage(const QString &reason);

// The ways of reading the screen over stills, fastest first: the X server's own pixels (X11 only),
// KWin's own screenshots, the wlroots compositors' screen copy, the desktop portal's screenshot,
// and the portal's color picker.
TCaptureSession::TSources DesktopCaptureSources();
