#include "Color.h"

#include <cstdint>
#include <cstdio>

TColor RGB(TChannel red, TChannel green, TChannel blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

TColor RGB(const TColorChannels &channels)
{
    return RGB(channels.Red, channels.Green, channels.Blue);
}

TColorChannels SplitRGB(TColor color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    return {static_cast<TChannel>(bits & 0xFF), static_cast<TChannel>((bits >> 8) & 0xFF),
            static_cast<TChannel>((bits >> 16) & 0xFF)};
}

TChannel SafeChannel(TChannel value)
{
    // 64-bit so that values near the top of the range do not overflow when 26 is added.
    return static_cast<TChannel>((static_cast<std::int64_t>(value) + 26) / SafeStep * SafeStep);
}

TColorChannels SafeChannels(const TColorChannels &channels)
{
    return {SafeChannel(channels.Red), SafeChannel(channels.Green), SafeChannel(channels.Blue)};
}

std::string ChannelHex(TChannel value)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02X", static_cast<std::uint32_t>(value));
    return digits;
}

std::string ColorCode(TChannel red, TChannel green, TChannel blue)
{
    std::string code(1, '#');
    code += ChannelHex(red);
    code += ChannelHex(green);
    code += ChannelHex(blue);
    return code;
}

std::string ColorCode(const TColorChannels &channels)
{
    return ColorCode(channels.Red, channels.Green, channels.Blue);
}

std::string ColorCode(TColor color)
{
    return ColorCode(SplitRGB(color));
}

std::string LowerColorCode(const TColorChannels &channels)
{
    std::string code = ColorCode(channels);
    for (char &c : code)
        c = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
    return code;
}

std::string QuotedCode(std::string_view code)
{
    std::string quoted = "=\"";
    quoted += code;
    quoted += '"';
    return quoted;
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

static int HexDigitValue(char c)
{
    if (c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

std::optional<std::int32_t> TryParseHex(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : text) {
        if (!IsHexDigit(c))
            return std::nullopt;
        if (value == 0 && c == '0')
            continue; // leading zeros do not count towards the eight digits
        if (++significant > 8)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(HexDigitValue(c));
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t ParseHex(std::string_view text)
{
    if (const std::optional<std::int32_t> value = TryParseHex(text))
        return *value;
    throw EConvertError("'$" + std::string(text) + "' is not a valid integer value");
}
