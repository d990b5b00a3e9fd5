#include "ScreencopyBuffer.h"

#include "ScreenshotFile.h"

#include <QSysInfo>
#include <QtEndian>

namespace {
constexpr std::int64_t PixelBytes = 4;

bool RedFirst(std::uint32_t format)
{
    return format == ShmFormat::ABGR8888 || format == ShmFormat::XBGR8888;
}

// One pixel of the buffer, little-endian as wl_shm formats are, as opaque RGB32.
QRgb Pixel(const uchar *at, bool redFirst)
{
    const std::uint32_t value = qFromLittleEndian<std::uint32_t>(at);
    if (!redFirst)
        return 0xff000000 | value;
    return 0xff000000 | (value & 0x0000ff00) | ((value & 0xff) << 16) | ((value >> 16) & 0xff);
}

// Where the still's pixel (x, y) lies in the buffer's pixels, upright as the buffer holds them:
// column = X0 + x * XX + y * XY, line = Y0 + x * YX + y * YY.
struct TPlacement
{
    std::int64_t X0, XX, XY, Y0, YX, YY;
};

// The transform applied the user's picture, of width w and height h, to fill the buffer; undone
// here. Rotations are counter-clockwise; a flipped one mirrors left and right first.
TPlacement Placement(std::uint32_t transform, std::int64_t w, std::int64_t h)
{
    TPlacement rotation {};
    switch (transform & 3) {
    case 0:
        rotation = {0, 1, 0, 0, 0, 1};
        break;
    case 1:
        rotation = {0, 0, 1, w - 1, -1, 0};
        break; // 90
    case 2:
        rotation = {w - 1, -1, 0, h - 1, 0, -1};
        break; // 180
    case 3:
        rotation = {h - 1, 0, -1, 0, 1, 0};
        break; // 270
    }
    if (transform & 4) { // x becomes w - 1 - x
        rotation.X0 += (w - 1) * rotation.XX;
        rotation.XX = -rotation.XX;
        rotation.Y0 += (w - 1) * rotation.YX;
        rotation.YX = -rotation.YX;
    }
    return rotation;
}
} // namespace

std::int64_t ScreencopyBytes(const TScreencopyFrame &frame, QString &failure)
{
    const bool known = frame.Format == ShmFormat::XRGB8888 || frame.Format == ShmFormat::ARGB8888
        || RedFirst(frame.Format);
    if (!known) {
        failure = QStringLiteral("the compositor offered its screen in format 0x%1, not a 32-bit "
                                 "RGB one")
                      .arg(frame.Format, 8, 16, QLatin1Char('0'));
        return 0;
    }
    if (frame.Width == 0 || frame.Height == 0 || frame.Width > MaxScreenshotSide
        || frame.Height > MaxScreenshotSide || frame.Stride < frame.Width * PixelBytes
        || std::int64_t(frame.Stride) * frame.Height > MaxScreenshotBytes) {
        failure = QStringLiteral("the compositor described a screen of %1 x %2 pixels, line "
                                 "length %3, which no screen gives")
                      .arg(frame.Width)
                      .arg(frame.Height)
                      .arg(frame.Stride);
        return 0;
    }
    return std::int64_t(frame.Stride) * frame.Height;
}

namespace {
bool Readable(const TScreencopyFrame &frame, std::size_t bytes, QString &failure)
{
    const std::int64_t needed = ScreencopyBytes(frame, failure);
    if (needed == 0)
        return false;
    if (frame.Transform > 7) {
        failure = QStringLiteral("the compositor's output has an unknown transform %1")
                      .arg(frame.Transform);
        return false;
    }
    if (std::int64_t(bytes) < needed) {
        failure
            = QStringLiteral("the compositor's buffer holds %1 bytes of the %2 its screen needs")
                  .arg(bytes)
                  .arg(needed);
        return false;
    }
    return true;
}
} // namespace

bool MakeScreencopyFrameStill(const TScreencopyFrame &frame, std::span<uchar> bytes)
{
    QString failure;
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian || !Readable(frame, bytes.size(), failure)
        || RedFirst(frame.Format) || frame.Transform != 0 || frame.YInvert || frame.Stride % 4 != 0)
        return false;
    for (std::uint32_t y = 0; y < frame.Height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(bytes.data() + std::size_t(y) * frame.Stride);
        for (std::uint32_t x = 0; x < frame.Width; ++x)
            line[x] |= 0xff000000;
    }
    return true;
}

QImage ReadScreencopyFrame(const TScreencopyFrame &frame, std::span<const uchar> bytes,
                           QString &failure)
{
    if (!Readable(frame, bytes.size(), failure))
        return {};
    const bool sideways = frame.Transform & 1;
    const std::int64_t width = sideways ? frame.Height : frame.Width;
    const std::int64_t height = sideways ? frame.Width : frame.Height;
    QImage still(int(width), int(height), QImage::Format_RGB32);
    if (still.isNull()) {
        failure = QStringLiteral("there is no memory for the compositor's screen");
        return {};
    }
    // The buffer's lines as they are meant, top to bottom, through a signed line step.
    const std::int64_t stride = frame.Stride;
    const uchar *top = bytes.data() + (frame.YInvert ? (frame.Height - 1) * stride : 0);
    const std::int64_t lineStep = frame.YInvert ? -stride : stride;
    const TPlacement place = Placement(frame.Transform, width, height);
    // Byte steps in the buffer for one pixel to the right and one line down in the still.
    const std::int64_t right = place.XX * PixelBytes + place.YX * lineStep;
    const std::int64_t down = place.XY * PixelBytes + place.YY * lineStep;
    const uchar *origin = top + place.X0 * PixelBytes + place.Y0 * lineStep;
    const bool redFirst = RedFirst(frame.Format);
    for (std::int64_t y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(still.scanLine(int(y)));
        const uchar *from = origin + y * down;
        if (right == PixelBytes) { // a plain run, which the compiler turns into vector code
            for (std::int64_t x = 0; x < width; ++x)
                line[x] = Pixel(from + x * PixelBytes, redFirst);
        } else {
            for (std::int64_t x = 0; x < width; ++x, from += right)
                line[x] = Pixel(from, redFirst);
        }
    }
    return still;
}
