#include "Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {
QScreen *Primary()
{
    return QGuiApplication::primaryScreen();
}

qreal Ratio(const QScreen *screen)
{
    return screen ? screen->devicePixelRatio() : 1.0;
}

QPoint Scaled(const QPoint &point, qreal ratio)
{
    return {qRound(point.x() * ratio), qRound(point.y() * ratio)};
}

// A screen's logical and device coordinates share its top-left corner.
QPoint LogicalToDevice(const QPoint &logical, const QScreen *screen)
{
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    return Scaled(logical - origin, Ratio(screen));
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

std::optional<QPoint> NativePointerPos()
{
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as an X11 application too, but without a connection.
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr),
        &std::free);
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

QPoint TQtScreen::PointerPos() const
{
    QScreen *screen = Primary();
    if (const auto native = NativePointerPos())
        return *native - (screen ? screen->geometry().topLeft() : QPoint());
    return LogicalToDevice(QCursor::pos(screen), screen);
}

QSize TQtScreen::PrimaryDisplaySize() const
{
    const QScreen *screen = Primary();
    return screen ? screen->size() * Ratio(screen) : QSize();
}

QRect TQtScreen::FromLogical(const QRect &logical) const
{
    const QScreen *screen = Primary();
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
    QScreen *screen = Primary();
    if (!screen) {
        reason = QStringLiteral("there is no screen");
        return {};
    }
    if (area.isEmpty()) {
        reason = QStringLiteral("the area is empty");
        return {};
    }
    const qreal ratio = Ratio(screen);
    const QRect cover = LogicalCover(area, ratio);
    QImage grabbed
        = screen->grabWindow(0, cover.x(), cover.y(), cover.width(), cover.height()).toImage();
    // Qt rounds the logical origin of the grab to a device pixel the same way.
    const QRect inGrab = area.translated(-Scaled(cover.topLeft(), ratio));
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
