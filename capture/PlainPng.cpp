#include "PlainPng.h"

#include <QColorSpace>
#include <QImageReader>
#include <QtEndian>

#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <sys/mman.h>
#include <vector>

namespace {
bool IsType(const uchar *type, const char *name)
{
    return std::memcmp(type, name, 4) == 0;
}

struct TPlainHeader
{
    qint64 Width = 0;
    qint64 Height = 0;
    int Channels = 0; // 3 for RGB, 4 for RGBA
    bool Srgb = false; // an intact sRGB chunk with a rendering intent, as QImageReader takes it
};

// The header of the plain kind, of an image no larger than QImageReader would allocate; or
// Channels 0.
TPlainHeader ReadHeader(const uchar *data, quint32 length)
{
    if (length != 13)
        return {};
    const qint64 width = qFromBigEndian<quint32>(data);
    const qint64 height = qFromBigEndian<quint32>(data + 4);
    const uchar depth = data[8], colorType = data[9];
    const bool plain = depth == 8 && (colorType == 2 || colorType == 6) && data[10] == 0
        && data[11] == 0 && data[12] == 0;
    const int megabytes = QImageReader::allocationLimit();
    const qint64 limit = megabytes > 0 ? qint64(megabytes) << 20 : std::numeric_limits<int>::max();
    if (!plain || width == 0 || height == 0 || width > limit / 4 / height)
        return {};
    return {width, height, colorType == 6 ? 4 : 3};
}

// Where one chunk's part of the compressed image data lies in the file.
struct TSpan
{
    qsizetype At;
    qsizetype Length;
};

// The header of a file of the plain kind, every critical chunk's checksum right, and where its
// image data lies; otherwise Channels 0. A file with a color space other than sRGB is left to
// QImageReader, which makes one of the profile, or of the gamma and the primaries.
TPlainHeader ReadChunks(const QByteArray &file, std::vector<TSpan> &compressed)
{
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    const qsizetype size = file.size();
    if (size < 8 || std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) != 0)
        return {};
    TPlainHeader header;
    bool dataEnded = false;
    for (qsizetype at = 8; size - at >= 12;) {
        const quint32 length = qFromBigEndian<quint32>(bytes + at);
        if (length > 0x7fffffff || qsizetype(length) > size - at - 12)
            return {};
        const uchar *type = bytes + at + 4;
        const uchar *data = type + 4;
        if (!std::all_of(type, type + 4,
                         [](uchar c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }))
            return {}; // not a chunk at all
        const bool critical = !(type[0] & 0x20);
        const bool intact
            = libdeflate_crc32(0, type, length + 4) == qFromBigEndian<quint32>(data + length);
        if (critical && !intact)
            return {};
        const bool first = at == 8;
        at += 12 + qsizetype(length);
        if (first != IsType(type, "IHDR"))
            return {};
        if (first) {
            header = ReadHeader(data, length);
            if (header.Channels == 0)
                return {};
        } else if (IsType(type, "IDAT")) {
            if (dataEnded)
                return {};
            compressed.push_back({data - bytes, qsizetype(length)});
        } else if (IsType(type, "IEND")) {
            return compressed.empty() ? TPlainHeader() : header;
        } else if (critical || IsType(type, "tRNS")) {
            return {}; // a palette, a transparent color, or data this reader does not know
        } else if (IsType(type, "iCCP") || IsType(type, "gAMA") || IsType(type, "cHRM")) {
            return {};
        } else if (IsType(type, "sRGB")) {
            // A damaged or odd one is passed over, as QImageReader does.
            header.Srgb = header.Srgb || (intact && length == 1 && data[0] <= 3);
        } else {
            dataEnded = !compressed.empty();
        }
    }
    return {};
}

// The byte among left, up and upper left nearest to left + up - upper left, without branches.
uchar Paeth(int left, int up, int upLeft)
{
    const int toLeft = std::abs(up - upLeft);
    const int toUp = std::abs(left - upLeft);
    const int toUpLeft = std::abs(left + up - 2 * upLeft);
    const int upOrUpLeft = toUp <= toUpLeft ? up : upLeft;
    return uchar(toLeft <= toUp && toLeft <= toUpLeft ? left : upOrUpLeft);
}

// One row's bytes from its filtered bytes and the row above; false for an unknown filter. The
// bytes of a pixel are independent of each other, which a fixed pixel size lets the compiler use.
template<int PixelBytes>
bool Unfilter(uchar filter, const uchar *filtered, const uchar *above, uchar *row, qsizetype count)
{
    switch (filter) {
    case 0:
        std::memcpy(row, filtered, count);
        return true;
    case 1:
        std::memcpy(row, filtered, PixelBytes);
        for (qsizetype i = PixelBytes; i < count; i += PixelBytes)
            for (int c = 0; c < PixelBytes; ++c)
                row[i + c] = uchar(filtered[i + c] + row[i + c - PixelBytes]);
        return true;
    case 2:
        for (qsizetype i = 0; i < count; ++i)
            row[i] = uchar(filtered[i] + above[i]);
        return true;
    case 3:
        for (int c = 0; c < PixelBytes; ++c)
            row[c] = uchar(filtered[c] + above[c] / 2);
        for (qsizetype i = PixelBytes; i < count; i += PixelBytes)
            for (int c = 0; c < PixelBytes; ++c)
                row[i + c] = uchar(filtered[i + c] + (row[i + c - PixelBytes] + above[i + c]) / 2);
        return true;
    case 4:
        for (int c = 0; c < PixelBytes; ++c)
            row[c] = uchar(filtered[c] + above[c]);
        for (qsizetype i = PixelBytes; i < count; i += PixelBytes)
            for (int c = 0; c < PixelBytes; ++c)
                row[i + c] = uchar(
                    filtered[i + c]
                    + Paeth(row[i + c - PixelBytes], above[i + c], above[i + c - PixelBytes]));
        return true;
    default:
        return false;
    }
}

void ToPixels(const uchar *row, qint64 width, int channels, quint32 *pixels)
{
    if (channels == 4) {
        for (qint64 x = 0; x < width; ++x, row += 4)
            pixels[x]
                = quint32(row[3]) << 24 | quint32(row[0]) << 16 | quint32(row[1]) << 8 | row[2];
    } else {
        for (qint64 x = 0; x < width; ++x, row += 3)
            pixels[x] = 0xff000000u | quint32(row[0]) << 16 | quint32(row[1]) << 8 | row[2];
    }
}

// A screenshot's buffer in huge pages where the system gives them on request: the first writes to
// that many small pages cost more than inflating the image into them.
uchar *NewImageBuffer(qint64 bytes)
{
    constexpr size_t hugePage = size_t(1) << 21;
    if (bytes < qint64(hugePage))
        return static_cast<uchar *>(std::malloc(size_t(bytes)));
    const size_t rounded = (size_t(bytes) + hugePage - 1) / hugePage * hugePage;
    void *buffer = std::aligned_alloc(hugePage, rounded);
    if (buffer)
        madvise(buffer, rounded, MADV_HUGEPAGE);
    return static_cast<uchar *>(buffer);
}

// The image data as one run: where it lies when it is one chunk, otherwise joined in joined. The
// file stays as it was, for QImageReader should this reader fail.
std::span<const uchar> Joined(const QByteArray &file, const std::vector<TSpan> &parts,
                              std::vector<uchar> &joined)
{
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    if (parts.size() == 1)
        return {bytes + parts.front().At, size_t(parts.front().Length)};
    qsizetype length = 0;
    for (const TSpan &part : parts)
        length += part.Length;
    joined.resize(size_t(length));
    uchar *end = joined.data();
    for (const TSpan &part : parts)
        end = std::copy_n(bytes + part.At, part.Length, end);
    return joined;
}

QImage Decode(const TPlainHeader &header, std::span<const uchar> compressed)
{
    const qint64 lineBytes = header.Width * 4;
    const qint64 imageBytes = lineBytes * header.Height;
    // The inflated rows lie at the end of the image's own buffer, each row's pixels written ahead
    // of the rows still to come: a row of pixels is never longer than a filter byte and an RGB or
    // RGBA row of the same width, so one buffer holds both and no second copy of the image is made.
    const qint64 rowBytes = header.Width * header.Channels;
    const qint64 inflatedBytes = (1 + rowBytes) * header.Height;
    const qint64 bufferBytes = std::max(imageBytes, inflatedBytes);
    std::unique_ptr<uchar, decltype(&std::free)> buffer(NewImageBuffer(bufferBytes), &std::free);
    if (!buffer)
        return {};
    uchar *const inflated = buffer.get() + (bufferBytes - inflatedBytes);
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        decompressor(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!decompressor
        || libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(),
                                      inflated, size_t(inflatedBytes), nullptr)
            != LIBDEFLATE_SUCCESS)
        return {};
    const std::unique_ptr<uchar, decltype(&std::free)> rows(
        static_cast<uchar *>(std::calloc(2, size_t(rowBytes))), &std::free);
    if (!rows)
        return {};
    uchar *above = rows.get(), *row = above + rowBytes; // the row above the first is zeros
    for (qint64 y = 0; y < header.Height; ++y) {
        const uchar *filtered = inflated + y * (1 + rowBytes);
        const bool known = header.Channels == 4
            ? Unfilter<4>(filtered[0], filtered + 1, above, row, rowBytes)
            : Unfilter<3>(filtered[0], filtered + 1, above, row, rowBytes);
        if (!known)
            return {};
        ToPixels(row, header.Width, header.Channels,
                 reinterpret_cast<quint32 *>(buffer.get() + y * lineBytes));
        std::swap(above, row);
    }
    const QImage::Format format
        = header.Channels == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage image(buffer.get(), int(header.Width), int(header.Height), lineBytes, format, &std::free,
                 buffer.get());
    if (image.isNull())
        return {};
    buffer.release(); // the image's now
    if (header.Srgb)
        image.setColorSpace(QColorSpace::SRgb);
    return image;
}
} // namespace

std::optional<QImage> DecodePlainPng(const QByteArray &file)
{
    std::vector<TSpan> compressed;
    const TPlainHeader header = ReadChunks(file, compressed);
    if (header.Channels == 0)
        return std::nullopt;
    std::vector<uchar> joined;
    QImage image = Decode(header, Joined(file, compressed, joined));
    if (image.isNull())
        return std::nullopt;
    return image;
}
