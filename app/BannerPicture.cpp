#include "BannerPicture.h"

#include "BannerOffsets.h"

#include <QPainter>

namespace {
constexpr auto BannerResource = ":/HEHE";
} // namespace

QImage LoadBannerPicture()
{
    return QImage(QString::fromLatin1(BannerResource)).convertToFormat(QImage::Format_RGB32);
}

void DrawBannerStep(QPainter &canvas, const QImage &picture, int step)
{
    const QRect rows(0, BannerOffset(step), picture.width(), BannerViewRows);
    canvas.drawImage(QPoint(0, 0), picture, rows);
}
