#include "ScreenX11.h"

#include "Screen.h"

#include <QGuiApplication>
#include <QSysInfo>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {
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
} // namespace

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
