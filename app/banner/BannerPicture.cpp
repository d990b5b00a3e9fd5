#include "BannerPicture.h"

#include "BannerOffsets.h"

#include <QPainter>

namespace {
constexpr auto BannerResource = ":/HEHE";
} // namespace

// The format is named: the resource's name has no suffix, and without one Qt would load every
// image format plug-in to ask each whether the data is its own.
QImage LoadBannerPicture()
{
    return QImage(QString::fromLatin1(BannerResource), "BMP")
        .convertToFormat(QImage::Format_RGB32);
}

void DrawBannerStep(QPainter &canvas, const QImage &picture, int step)
{
    const QRect rows(0, BannerOffset(step), picture.width(), BannerViewRows);
    canvas.drawImage(QPoint(0, 0), picture, rows);
}
