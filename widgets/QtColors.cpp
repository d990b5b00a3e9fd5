#include "QtColors.h"

QRgb ToQRgb(TColor color)
{
    const TColorChannels channels = SplitRGB(color);
    return qRgb(channels.Red, channels.Green, channels.Blue);
}

TColor FromQRgb(QRgb pixel)
{
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

TColor FromQColor(const QColor &color)
{
    return FromQRgb(color.rgb());
}

QColor ToQColor(TColor color)
{
    return QColor::fromRgb(ToQRgb(color));
}

QColor ToQColor(const TColorChannels &channels)
{
    return QColor::fromRgb(channels.Red, channels.Green, channels.Blue);
}

QString ColorCodeText(const TColorChannels &channels)
{
    return QString::fromStdString(ColorCode(channels));
}
