#pragma once

#include "Color.h"

#include <QColor>
#include <QRgb>
#include <QString>

// The one conversion between plain packed colors and Qt's colors. System colors need a palette
// (SystemColors.h).
QRgb ToQRgb(TColor color);
// Alpha is dropped.
TColor FromQRgb(QRgb pixel);
TColor FromQColor(const QColor &color);
QColor ToQColor(TColor color);
QColor ToQColor(const TColorChannels &channels);
// ColorCode as Qt text, for captions, editors and accessible names.
QString ColorCodeText(const TColorChannels &channels);
