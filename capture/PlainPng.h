#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// A PNG file of the kind screenshot tools write: 8 bits per channel, RGB or RGBA, not interlaced,
// every critical chunk intact. Decoded several times faster than through QImageReader, whose
// inflating dominates the wait for a screenshot, into one buffer the size of the image. The pixels
// and the color space are QImageReader's: Format_ARGB32 for RGBA, Format_RGB32 for RGB, and sRGB
// where the file says so.
// nullopt for a file of any other kind (a color space given by a profile, a gamma or primaries
// among them), one larger than QImageReader's allocation limit, or one whose image data this
// reader cannot decode: QImageReader then reads the file, which is left as it was, and tells
// whether it is damaged.
std::optional<QImage> DecodePlainPng(const QByteArray &file);
