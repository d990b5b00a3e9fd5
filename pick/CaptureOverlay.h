#pragma once

#include <QImage>
#include <QRasterWindow>

#include <functional>
#include <optional>

class QScreen;

// One monitor's window of the capture over a still image (the way Wayland allows): full screen,
// frameless, titled "Capture from screen", showing the monitor's part of the image at its device
// resolution and a magnifier beside the pointer. A window of its own rather than a widget, whose
// mouse events carry whole logical pixels only: window events keep the fraction, so every device
// pixel can be reached at any scale.
class TCaptureOverlay : public QRasterWindow
{
    Q_OBJECT

public:
    // devicePixels: the monitor's part of the still image, one pixel per device pixel.
    TCaptureOverlay(QScreen *screen, const QImage &devicePixels, int zoom, QSize pictureSize);

    // The magnifier's picture changed: the same as the main window's picture would show there.
    std::function<void(const QImage &picture)> OnMagnify;
    // A click, Return or Space took the pick point's color.
    std::function<void(QRgb color)> OnPick;
    // Escape, or the desktop closed the window: nothing taken.
    std::function<void()> OnCancel;
    // The window is on screen for the first time.
    std::function<void()> OnShown;

    // Whether the pointer has come onto the window.
    bool PointerCame() const { return FPointerCame; }

    // In device pixels of this monitor.
    QPoint PickPoint() const { return FPick; }
    // Puts the pick point on a device pixel, kept on the monitor; the magnifier follows.
    void MoveTo(const QPoint &device);

protected:
    void exposeEvent(QExposeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPoint DeviceAt(const QPointF &logical) const;
    void FollowPointer(const QPointF &logical);
    QRect MagnifierBox() const;

    QImage FPixels;
    int FZoom;
    QImage FPicture;
    QPoint FPick;
    std::optional<QPoint> FPointer; // the device pixel the pick point last followed the pointer to
    bool FPickShown = false;
    bool FPointerCame = false;
    bool FShown = false;
};
