#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// A PNG file of the kind screenshot tools write: 8 bits per channel, RGB or RGBA, not interlaced,
// every critical chunk intact. Decoded several times faster than through QImageReader, whose
// inflating dominates the wait for a screenshot, into one buffer the size of the image, and with
// the file's own bytes as the only other copy. The pixels are QImageReader's: Format_ARGB32 for
// RGBA, Format_RGB32 for RGB.
// nullopt for a file of any other kind, or larger than QImageReader's allocation limit: the file is
// left as it was, for QImageReader. Otherwise the image, or a null image when the image data proves
// damaged; the file's bytes are used up either way.
std::optional<QImage> DecodePlainPng(QByteArray &file);
