#pragma once

#include <QImage>
#include <QList>
#include <QSize>

#include <functional>
#include <vector>

class QScreen;
class TCaptureOverlay;

// The capture windows over stills, one per monitor (TCaptureOverlay), shown together and closed
// together; what the user does in any of them comes out here.
class TCaptureWindows
{
public:
    TCaptureWindows() = default;
    TCaptureWindows(const TCaptureWindows &) = delete;
    TCaptureWindows &operator=(const TCaptureWindows &) = delete;
    ~TCaptureWindows();

    std::function<void(const QImage &picture)> OnMagnify;
    std::function<void(QRgb color)> OnPick;
    std::function<void()> OnCancel;

    // One still per monitor, in the order of QGuiApplication::screens(), each brought to that
    // monitor's device pixels where it has another size. The keys go to keysFirst's window until
    // the pointer takes them to another one's.
    void Show(const QList<QImage> &stills, QScreen *keysFirst, int zoom, QSize pictureSize);
    // Also from inside one of their own events.
    void Close();

    const std::vector<TCaptureOverlay *> &Windows() const { return FOverlays; }

private:
    // Notes, once every window is on screen, that the capture is shown.
    void WindowShown();

    std::vector<TCaptureOverlay *> FOverlays;
    size_t FShown = 0;
};
