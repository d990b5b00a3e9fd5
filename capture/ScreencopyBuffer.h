#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <span>

// A frame a wlroots compositor copied into shared memory for its screen copy, as it describes it:
// the wl_shm format, the buffer's size and line length, whether its lines run bottom to top, and
// the output's wl_output transform, which the compositor applies to what the user sees to fill
// the output's buffer.
struct TScreencopyFrame
{
    std::uint32_t Format = 0;
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint32_t Stride = 0;
    bool YInvert = false;
    std::uint32_t Transform = 0;
};

// wl_shm format codes of the 32-bit kinds read here.
namespace ShmFormat {
constexpr std::uint32_t ARGB8888 = 0;
constexpr std::uint32_t XRGB8888 = 1;
constexpr std::uint32_t ABGR8888 = 0x34324241;
constexpr std::uint32_t XBGR8888 = 0x34324258;
} // namespace ShmFormat

// Whether a frame of this description can be read: one of the four formats, a size no screen
// exceeds, lines long enough for their pixels. The bytes its buffer needs, or 0 and why not.
std::int64_t ScreencopyBytes(const TScreencopyFrame &frame, QString &failure);

// Whether the frame's own bytes are the still as they lie: xRGB or ARGB, not turned, lines top to
// bottom, as QImage's RGB32 holds them on a little-endian machine. If so, sets their alpha opaque
// in place, so that they can be shown without a copy. False for a frame ReadScreencopyFrame
// would refuse.
bool MakeScreencopyFrameStill(const TScreencopyFrame &frame, std::span<uchar> bytes);

// The frame as the user sees the output, in RGB32, read straight from the buffer's bytes into the
// still's lines: the transform undone, the lines put top to bottom, alpha ignored. A null image,
// and why, for a frame ScreencopyBytes refuses, a transform that is none of the eight, or fewer
// bytes than it needs.
QImage ReadScreencopyFrame(const TScreencopyFrame &frame, std::span<const uchar> bytes,
                           QString &failure);
