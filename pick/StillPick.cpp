#include "StillPick.h"

#include "CaptureSession.h"
#include "ErrorReport.h"

#include <utility>

TStillPick::TStillPick(std::function<TPickView()> view, std::chrono::milliseconds timeout,
                       QObject *parent)
    : QObject(parent), FView(std::move(view)),
      FSession(new TCaptureSession(DesktopCaptureSources(), timeout, this))
{
    connect(FSession, &TCaptureSession::Stills, this, [this](const QList<QImage> &stills) {
        if (!RunGuarded([&] { ShowStills(stills); }) && End())
            emit Failed(std::nullopt);
    });
    ConnectGuarded(FSession, &TCaptureSession::Color, this, [this](const QColor &color) {
        if (End())
            emit Picked(color);
    });
    ConnectGuarded(FSession, &TCaptureSession::Failed, this, [this](const QString &reason) {
        if (End())
            emit Failed(reason);
    });
    FWindows.OnMagnify = [this](const QImage &picture) { emit Magnified(picture); };
    FWindows.OnPick = [this](QRgb color) {
        if (End())
            emit Picked(QColor(color));
    };
    FWindows.OnCancel = [this] {
        if (End())
            emit Cancelled();
    };
}

void TStillPick::Start()
{
    FSession->Start();
}

void TStillPick::ShowStills(const QList<QImage> &stills)
{
    const TPickView view = FView();
    FWindows.Show(stills, view.KeysFirst, view.Zoom, view.PictureSize);
}

// Once only: a window closed on the way out must not turn a pick into a cancel.
bool TStillPick::End()
{
    if (std::exchange(FEnded, true))
        return false;
    FWindows.Close();
    return true;
}
