#pragma once

#include <QPainter>
#include <QScreen>
#include <QWidget>

// Tells every device pixel of every monitor from every other, away from 256-pixel boundaries
// also where a desktop blends neighbouring pixels a little (as when it enlarges a monitor).
inline QRgb DeviceColor(int monitor, const QPoint &device)
{
    return qRgb(device.x() % 256, device.y() % 256,
                monitor * 128 + device.x() / 256 * 8 + device.y() / 256);
}

inline int MonitorOfColor(QRgb color)
{
    return qBlue(color) / 128;
}

// A frameless window showing DeviceColor of a monitor at each of its device pixels, numbered from
// origin: by default it covers the monitor, numbered from its top-left corner.
class TPatternWindow : public QWidget
{
public:
    TPatternWindow(QScreen *screen, int monitor, QPoint origin = {})
        : TPatternWindow(screen, screen->geometry(), monitor, origin)
    {
    }
    TPatternWindow(QScreen *screen, const QRect &geometry, int monitor, QPoint origin = {})
        : FMonitor(monitor), FOrigin(origin)
    {
        setWindowFlag(Qt::FramelessWindowHint);
        setScreen(screen);
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal ratio = devicePixelRatioF();
        QImage pattern(QSize(qRound(width() * ratio), qRound(height() * ratio)),
                       QImage::Format_RGB32);
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                pattern.setPixel(x, y, DeviceColor(FMonitor, FOrigin + QPoint(x, y)));
        pattern.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(QPoint(0, 0), pattern);
    }

private:
    int FMonitor;
    QPoint FOrigin;
};
