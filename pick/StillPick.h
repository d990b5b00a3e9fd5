#pragma once

#include "CaptureWindows.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QScreen;
class TCaptureOverlay;
class TCaptureSession;

// How the capture windows show the stills: the monitor whose window has the keys first, and the
// magnifier's zoom and picture size.
struct TPickView
{
    QScreen *KeysFirst = nullptr;
    int Zoom = 1;
    QSize PictureSize;
};

// One pick of a color where the screen is read over stills: the desktop's ways asked in turn
// (TCaptureSession), then the stills shown in the capture windows on every monitor, or the color
// taken by the desktop's own picker. Exactly one outcome follows, on the event loop, once the
// windows are closed: Picked, Cancelled or Failed. Deleting the pick ends it with none (from inside
// its own signals, deleteLater it).
class TStillPick : public QObject
{
    Q_OBJECT

public:
    // How long a desktop that neither answers nor fails is waited for.
    static constexpr std::chrono::seconds Timeout {60};

    // view is asked when the stills come, so that it tells where the user is by then.
    TStillPick(std::function<TPickView()> view, std::chrono::milliseconds timeout,
               QObject *parent = nullptr);

    void Start();

    // The capture windows, one per monitor, while they are shown.
    const std::vector<TCaptureOverlay *> &Windows() const { return FWindows.Windows(); }

signals:
    // The magnifier's picture, as the pick point moves.
    void Magnified(const QImage &picture);
    // Taken in the capture windows (a click, Return or Space) or by the desktop's picker.
    void Picked(const QColor &color);
    // Escape, or the desktop closed a capture window.
    void Cancelled();
    // Every way failed: the last one's reason, for CannotCaptureMessage. No reason when the stills
    // could not be shown: that error has been reported where it happened.
    void Failed(const std::optional<QString> &reason);

private:
    void ShowStills(const QList<QImage> &stills);
    // Closes the windows the first time; whether the pick was still on.
    bool End();

    std::function<TPickView()> FView;
    TCaptureSession *FSession;
    TCaptureWindows FWindows;
    bool FEnded = false;
};
