#include "Screen.h"

#include "ScreenX11.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <qpa/qplatformscreen.h>

#include <cmath>

namespace {
qreal Ratio(const QScreen *screen)
{
    return screen ? screen->devicePixelRatio() : 1.0;
}

QPoint Scaled(const QPoint &point, qreal ratio)
{
    return {qRound(point.x() * ratio), qRound(point.y() * ratio)};
}

// The screen showing a logical point; the primary one for a point between screens.
QScreen *ScreenAtLogical(const QPoint &logical)
{
    QScreen *screen = QGuiApplication::screenAt(logical);
    return screen ? screen : QGuiApplication::primaryScreen();
}

// A screen's logical and device coordinates share its top-left corner.
QPoint LogicalToDevice(const QPoint &logical, const QScreen *screen)
{
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    return origin + Scaled(logical - origin, Ratio(screen));
}

// Logical pixels are whole multiples of device pixels only at whole ratios, so the logical
// rectangle grabbed covers the device area and the area is cut out of it afterwards.
QRect LogicalCover(const QRect &device, qreal ratio)
{
    const int left = static_cast<int>(std::floor(device.left() / ratio));
    const int top = static_cast<int>(std::floor(device.top() / ratio));
    const int right = static_cast<int>(std::ceil((device.left() + device.width()) / ratio));
    const int bottom = static_cast<int>(std::ceil((device.top() + device.height()) / ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

QRect DeviceGeometry(const QScreen *screen)
{
    return screen && screen->handle() ? screen->handle()->geometry() : QRect();
}

QPoint TQtScreen::PointerPos() const
{
    if (const auto native = NativePointerPos())
        return *native;
    const QPoint logical = QCursor::pos();
    return LogicalToDevice(logical, ScreenAtLogical(logical));
}

QList<QRect> TQtScreen::Monitors() const
{
    QList<QRect> monitors;
    for (const QScreen *screen : QGuiApplication::screens())
        monitors.append(DeviceGeometry(screen));
    return monitors;
}

QRect TQtScreen::FromLogical(const QRect &logical) const
{
    const QScreen *screen = ScreenAtLogical(logical.topLeft());
    const QPoint topLeft = LogicalToDevice(logical.topLeft(), screen);
    const QPoint end
        = LogicalToDevice(logical.topLeft() + QPoint(logical.width(), logical.height()), screen);
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

QImage TQtScreen::Grab(const QRect &area)
{
    QString reason;
    QImage image = GrabOrFail(area, reason);
    if (image.isNull() && !FFailureReported) {
        FFailureReported = true;
        qWarning("Cannot capture the screen: %s", qUtf8Printable(reason));
    }
    return image;
}

QImage TQtScreen::GrabOrFail(const QRect &area, QString &reason) const
{
    if (area.isEmpty()) {
        reason = QStringLiteral("the area is empty");
        return {};
    }
    QScreen *screen = nullptr;
    for (QScreen *candidate : QGuiApplication::screens())
        if (DeviceGeometry(candidate).contains(area))
            screen = candidate;
    if (!screen) {
        reason = QStringLiteral("no screen holds the area");
        return {};
    }
    if (QImage pixels = NativeGrab(area); !pixels.isNull())
        return pixels;
    // Qt grabs in logical pixels relative to the screen's top-left corner.
    const QRect onScreen = area.translated(-DeviceGeometry(screen).topLeft());
    const qreal ratio = Ratio(screen);
    const QRect cover = LogicalCover(onScreen, ratio);
    QImage grabbed
        = screen->grabWindow(0, cover.x(), cover.y(), cover.width(), cover.height()).toImage();
    // Qt rounds the logical origin of the grab to a device pixel the same way.
    const QRect inGrab = onScreen.translated(-Scaled(cover.topLeft(), ratio));
    if (grabbed.isNull() || !grabbed.rect().contains(inGrab)) {
        reason = QStringLiteral("the %1 platform does not give the screen's pixels")
                     .arg(QGuiApplication::platformName());
        return {};
    }
    // Mostly (always at scale 1) the grab is the area itself, which then needs no copy.
    QImage pixels = (inGrab == grabbed.rect() ? grabbed : grabbed.copy(inGrab))
                        .convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}
