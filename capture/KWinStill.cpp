#include "KWinStill.h"

#include "ScreenshotFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace {
// The most pixels along either side of a still, and its most bytes, also the most taken from the
// pipe before the reply says how many come: as many as the largest screenshot has.
constexpr uint LargestSide = 32768;
constexpr qint64 LargestStill = MaxScreenshotBytes;

// An entry of the reply, only when it has the D-Bus type KWin gives it.
template<typename T> std::optional<T> Entry(const QVariantMap &reply, const char *key)
{
    const QVariant value = reply.value(QLatin1String(key));
    if (value.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return value.value<T>();
}
} // namespace

bool TKWinStill::Failed(const QString &failure)
{
    FFailure = failure;
    return false;
}

bool TKWinStill::Describe(const QVariantMap &reply)
{
    const auto type = Entry<QString>(reply, "type");
    const auto width = Entry<uint>(reply, "width");
    const auto height = Entry<uint>(reply, "height");
    const auto stride = Entry<uint>(reply, "stride");
    const auto format = Entry<uint>(reply, "format");
    if (type != QLatin1String("raw") || !width || !height || !stride || !format)
        return Failed(QStringLiteral("KWin described its screenshot in an unknown way"));
    // Formats with a color table cannot come through as bare pixels.
    const auto imageFormat = QImage::Format(*format);
    const int depth = *format > QImage::Format_Indexed8 && *format < QImage::NImageFormats
        ? QImage::toPixelFormat(imageFormat).bitsPerPixel()
        : 0;
    const qint64 lineBytes = (qint64(*width) * depth + 7) / 8;
    if (depth < 8 || *width == 0 || *height == 0 || *width > LargestSide || *height > LargestSide
        || *stride < lineBytes || qint64(*stride) * *height > LargestStill) {
        return Failed(QStringLiteral("KWin described a screenshot of %1 x %2 pixels, format %3, "
                                     "line length %4, which no screen gives")
                          .arg(*width)
                          .arg(*height)
                          .arg(*format)
                          .arg(*stride));
    }
    FImage = QImage(int(*width), int(*height), imageFormat);
    if (FImage.isNull())
        return Failed(QStringLiteral("there is no memory for KWin's screenshot"));
    FStride = *stride;
    FLineBytes = lineBytes;
    // What came before, in its place now.
    const QByteArray early = std::exchange(FEarly, {});
    char scratch[4096];
    for (qsizetype at = 0; at < early.size();) {
        const std::span<char> room = Room(scratch);
        const auto count = std::min<qsizetype>(qsizetype(room.size()), early.size() - at);
        memcpy(room.data(), early.constData() + at, size_t(count));
        if (!Took(room.first(size_t(count))))
            return false;
        at += count;
    }
    return true;
}

// Where the next bytes of the stream go: the rest of the still where its lines lie as the
// image's do, else the rest of the current line, or scratch for the padding after it and
// for anything past the still, which is refused once read.
std::span<char> TKWinStill::Room(std::span<char> scratch)
{
    if (FImage.isNull() || FPlaced == Total())
        return scratch;
    auto *bits = reinterpret_cast<char *>(FImage.bits());
    if (FStride == FImage.bytesPerLine())
        return {bits + FPlaced, size_t(Total() - FPlaced)};
    const qint64 line = FPlaced / FStride;
    const qint64 column = FPlaced % FStride;
    if (column < FLineBytes)
        return {bits + line * FImage.bytesPerLine() + column, size_t(FLineBytes - column)};
    return scratch.first(size_t(std::min<qint64>(FStride - column, qint64(scratch.size()))));
}

// The bytes just read into Room's answer.
bool TKWinStill::Took(std::span<const char> bytes)
{
    const auto count = qint64(bytes.size());
    if (FImage.isNull()) {
        if (FEarly.size() + count > LargestStill)
            return Failed(QStringLiteral("KWin sent more than its screenshot"));
        FEarly.append(bytes.data(), qsizetype(count));
        return true;
    }
    if (FPlaced + count > Total())
        return Failed(QStringLiteral("KWin sent more than its screenshot"));
    FPlaced += count;
    return true;
}

TKWinStill::TRead TKWinStill::Read(int pipe)
{
    char scratch[65536];
    for (;;) {
        const std::span<char> room = Room(scratch);
        const ssize_t count = read(pipe, room.data(), room.size());
        if (count > 0) {
            if (!Took(room.first(size_t(count))))
                return TRead::Failed;
        } else if (count == 0) {
            return TRead::Ended;
        } else if (errno == EAGAIN) {
            return TRead::More;
        } else if (errno != EINTR) {
            Failed(QStringLiteral("reading KWin's screenshot failed (%1)")
                       .arg(QString::fromLocal8Bit(strerror(errno))));
            return TRead::Failed;
        }
    }
}

QImage TKWinStill::Take()
{
    if (FPlaced != Total()) {
        Failed(QStringLiteral("KWin's screenshot of %1 x %2 pixels, format %3, line length %4 "
                              "does not match its %5 bytes")
                   .arg(FImage.width())
                   .arg(FImage.height())
                   .arg(int(FImage.format()))
                   .arg(FStride)
                   .arg(FPlaced));
        return {};
    }
    // In place where Qt's conversion there gives the same pixels as its convertToFormat: from 32
    // bits per pixel, as screens have. From deeper formats it rounds otherwise in place.
    if (FImage.depth() == 32)
        FImage.convertTo(QImage::Format_RGB32);
    else
        FImage = FImage.convertToFormat(QImage::Format_RGB32);
    return std::exchange(FImage, {});
}
