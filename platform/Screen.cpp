#include "Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <qpa/qplatformscreen.h>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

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

// The application's X11 connection; none off X11. The offscreen platform answers as an X11
// application too, but without a connection.
xcb_connection_t *X11Connection()
{
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

const xcb_screen_t *RootScreen(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

// Whether the root window's pixels arrive as QImage::Format_RGB32 lays them out: 24-bit color in
// 32-bit pixels, red in the high byte, in this machine's byte order.
bool RootPixelsAreRgb32(xcb_connection_t *connection, const xcb_screen_t *root)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const auto hostOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian
        ? XCB_IMAGE_ORDER_LSB_FIRST
        : XCB_IMAGE_ORDER_MSB_FIRST;
    if (root->root_depth != 24 || setup->image_byte_order != hostOrder)
        return false;
    bool thirtyTwoBits = false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem;
         xcb_format_next(&format))
        if (format.data->depth == 24)
            thirtyTwoBits = format.data->bits_per_pixel == 32;
    if (!thirtyTwoBits)
        return false;
    for (auto depth = xcb_screen_allowed_depths_iterator(root); depth.rem; xcb_depth_next(&depth))
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
             xcb_visualtype_next(&visual))
            if (visual.data->visual_id == root->root_visual)
                return visual.data->red_mask == 0xff0000 && visual.data->green_mask == 0xff00
                    && visual.data->blue_mask == 0xff;
    return false;
}

void FreeReply(void *reply)
{
    std::free(reply);
}

// The pixels of area straight from the root window, in one round trip to the X server, where
// Qt's grab asks twice and copies the pixels through a pixmap of its own: a capture tick waits on
// the server once more anyway, for the pointer. A null image off X11, where the root window's
// pixels would need converting, or when the server refuses.
QImage NativeGrab(const QRect &area)
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return {};
    const xcb_screen_t *root = RootScreen(connection);
    if (!RootPixelsAreRgb32(connection, root))
        return {};
    xcb_generic_error_t *error = nullptr;
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root->root,
                      static_cast<int16_t>(area.x()), static_cast<int16_t>(area.y()),
                      static_cast<uint16_t>(area.width()), static_cast<uint16_t>(area.height()),
                      ~0U),
        &error);
    std::free(error); // taken here, or it would reach Qt's event loop as a warning
    const qsizetype bytesPerLine = area.width() * qsizetype(sizeof(QRgb));
    if (!reply || xcb_get_image_data_length(reply) != bytesPerLine * area.height()) {
        std::free(reply);
        return {};
    }
    // The image owns the reply from here on and frees it with its last copy.
    QImage pixels(xcb_get_image_data(reply), area.width(), area.height(), bytesPerLine,
                  QImage::Format_RGB32, FreeReply, reply);
    // The server leaves the unused top byte as it likes; the format wants it opaque.
    auto *pixel = reinterpret_cast<QRgb *>(pixels.bits());
    for (const QRgb *end = pixel + area.width() * area.height(); pixel != end; ++pixel)
        *pixel |= 0xff000000;
    return pixels;
}
} // namespace

std::optional<QPoint> NativePointerPos()
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return std::nullopt;
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(
            connection, xcb_query_pointer(connection, RootScreen(connection)->root), nullptr),
        &std::free);
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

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
