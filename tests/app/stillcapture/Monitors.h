#pragma once

#include "PatternWindow.h"
#include "Screen.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <algorithm>

// The monitors in logical pixels, left to right, with their scales.
struct TMonitor
{
    QRect Logical;
    qreal Ratio;
    QRect Device() const { return DeviceGeometry(Screen); }
    QScreen *Screen;
};

inline QList<TMonitor> Monitors()
{
    QList<TMonitor> monitors;
    for (QScreen *screen : QGuiApplication::screens())
        monitors.append({screen->geometry(), screen->devicePixelRatio(), screen});
    std::sort(monitors.begin(), monitors.end(), [](const TMonitor &a, const TMonitor &b) {
        return a.Logical.x() < b.Logical.x();
    });
    return monitors;
}

// What a portal gives: the whole desktop in one image at the largest scale, so a monitor of a
// smaller scale appears enlarged in it, each of its device pixels a block of image pixels.
inline QImage DesktopImage()
{
    const QList<TMonitor> monitors = Monitors();
    QRect desktop;
    qreal scale = 1;
    for (const TMonitor &monitor : monitors) {
        desktop |= monitor.Logical;
        scale = std::max(scale, monitor.Ratio);
    }
    QImage image(desktop.size() * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int index = 0; index < monitors.size(); ++index) {
        const TMonitor &monitor = monitors[index];
        const qreal block = scale / monitor.Ratio; // image pixels per device pixel
        const QRect area(monitor.Logical.topLeft() * scale, monitor.Logical.size() * scale);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                image.setPixel(x, y,
                               DeviceColor(index, QPoint(int((x - area.left()) / block),
                                                         int((y - area.top()) / block))));
    }
    return image;
}
