#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A packed color: red in bits 0-7, green in 8-15, blue in 16-23. Colors we build have the top
// byte clear; values with the top byte set name system colors and only ever color controls.
using TColor = std::int32_t;

// One channel of the current color. Its working range is 0..255, but editors may leave it
// outside that range for a while, so every function below accepts any 32-bit value.
using TChannel = std::int32_t;

struct TColorChannels
{
    TChannel Red = 0;
    TChannel Green = 0;
    TChannel Blue = 0;

    friend bool operator==(const TColorChannels &, const TColorChannels &) = default;
};

// Raised when text is not a hexadecimal number; the message is the one users see.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Only the low 8 bits of each argument count.
TColor RGB(TChannel red, TChannel green, TChannel blue);
TColor RGB(const TColorChannels &channels);

// The inverse of RGB: the three channel bytes, 0..255 each; the top byte is ignored.
TColorChannels SplitRGB(TColor color);

// The distance between two web-safe levels: 0, 51, 102, 153, 204 and 255.
constexpr TChannel SafeStep = 51;

// Web-safe rounding of one channel to a web-safe level. The constant is 26, not 25: each
// boundary lies one below the midpoint, so 25 goes up to 51. Not clamped outside 0..255.
TChannel SafeChannel(TChannel value);
// Each channel at its web-safe level.
TColorChannels SafeChannels(const TColorChannels &channels);

// Uppercase hex, at least two digits; negative values print as 32-bit two's complement.
std::string ChannelHex(TChannel value);

// "#" followed by the channel hex of red, green and blue.
std::string ColorCode(TChannel red, TChannel green, TChannel blue);
std::string ColorCode(const TColorChannels &channels);
// The code of a packed color's channel bytes; the top byte is ignored.
std::string ColorCode(TColor color);

// The color code in lower case, "#ff8000", as style sheets and design tokens write it.
std::string LowerColorCode(const TColorChannels &channels);

// =" code "
std::string QuotedCode(std::string_view code);

// One or more hex digits and nothing else, at most eight significant digits, read as a signed
// 32-bit value. Anything else throws EConvertError "'$text' is not a valid integer value".
std::int32_t ParseHex(std::string_view text);

// ParseHex for text that may well not be hex: nothing instead of the exception.
std::optional<std::int32_t> TryParseHex(std::string_view text);

bool IsHexDigit(char c);
