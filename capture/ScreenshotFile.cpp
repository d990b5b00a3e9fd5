#include "ScreenshotFile.h"

#include "PlainPng.h"
#include "RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include <cmath>

QSize LargestScreenshot()
{
    QRect desktop;
    qreal scale = 1;
    for (const QScreen *screen : QGuiApplication::screens()) {
        desktop |= screen->geometry();
        scale = std::max(scale, std::ceil(screen->devicePixelRatio()));
    }
    return (QSizeF(desktop.size()) * scale)
        .toSize()
        .boundedTo(QSize(MaxScreenshotSide, MaxScreenshotSide));
}

void AllowLargestScreenshots()
{
    QImageReader::setAllocationLimit(int(MaxScreenshotBytes / (1024 * 1024)));
}

namespace {
// The image in bytes when its header gives a size within largest; otherwise a null image and
// tooLarge tells whether that was why.
QImage Decode(QByteArray &bytes, const QSize &largest, QSize &tooLarge)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    if (size.width() > largest.width() || size.height() > largest.height()) {
        tooLarge = size;
        return {};
    }
    if (std::optional<QImage> plain = DecodePlainPng(bytes))
        return *plain;
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}
} // namespace

TScreenshotFile ReadScreenshotFile(const QString &path, const QSize &largest)
{
    const QString unreadable = QStringLiteral("the screenshot file %1 could not be read").arg(path);
    std::optional<QByteArray> bytes = ReadRegularFile(path);
    if (!bytes)
        return {{}, unreadable};
    QFile::remove(path);
    QSize tooLarge;
    QImage image = Decode(*bytes, largest, tooLarge);
    bytes.reset(); // the file's bytes gone before a conversion needs room of its own
    if (tooLarge.isValid())
        return {{},
                QStringLiteral("the screenshot of %1 x %2 pixels is larger than the desktop")
                    .arg(tooLarge.width())
                    .arg(tooLarge.height())};
    if (image.isNull())
        return {{}, unreadable};
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    return {image, {}};
}
