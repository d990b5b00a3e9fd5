#include "FuzzCheck.h"
#include "ScreencopyBuffer.h"

#include <cstdint>
#include <cstring>

// Any description of a screen copy's frame (its first 21 bytes: format, width, height, stride,
// transform as little-endian 32-bit words, then the Y_INVERT flag) over any buffer (the rest):
// refused with a reason, or read into a still of the size the user sees, without a byte read
// outside the buffer (AddressSanitizer watches).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t header = 21;
    if (size < header)
        return 0;
    std::uint32_t words[5];
    std::memcpy(words, data, sizeof words);
    const TScreencopyFrame frame {words[0], words[1], words[2], words[3], (data[20] & 1) != 0,
                                  words[4]};
    // Only the buffer's own bytes, in a block of their own, so that a read past them is caught.
    const std::size_t length = size - header;
    auto *buffer = static_cast<uchar *>(std::malloc(length ? length : 1));
    std::memcpy(buffer, data + header, length);
    QString failure;
    const QImage still = ReadScreencopyFrame(frame, {buffer, length}, failure);
    std::free(buffer);
    Require(still.isNull() != failure.isEmpty(), "a still, or a reason and no still");
    if (still.isNull())
        return 0;
    const bool sideways = frame.Transform & 1;
    Require(std::uint32_t(still.width()) == (sideways ? frame.Height : frame.Width)
                && std::uint32_t(still.height()) == (sideways ? frame.Width : frame.Height),
            "the still is the output's buffer, turned as the user sees it");
    Require(still.format() == QImage::Format_RGB32, "the still is opaque RGB32");
    return 0;
}
