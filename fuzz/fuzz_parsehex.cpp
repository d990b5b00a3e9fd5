#include "Color.h"
#include "FuzzCheck.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

namespace {
// The reading rule told independently: hex digits only, at most eight once leading zeros go.
bool Acceptable(std::string_view text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsHexDigit))
        return false;
    const std::size_t firstSignificant = text.find_first_not_of('0');
    return firstSignificant == std::string_view::npos || text.size() - firstSignificant <= 8;
}

std::uint32_t ValueOf(std::string_view digits)
{
    std::uint64_t value = 0;
    const std::size_t start = std::min(digits.find_first_not_of('0'), digits.size());
    std::from_chars(digits.data() + start, digits.data() + digits.size(), value, 16);
    return static_cast<std::uint32_t>(value);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    try {
        const std::int32_t value = ParseHex(text);
        Require(Acceptable(text), "accepted text is one to eight significant hex digits");
        Require(static_cast<std::uint32_t>(value) == ValueOf(text), "value of the digits");
        Require(TryParseHex(text) == value, "TryParseHex gives the same value");
    } catch (const EConvertError &error) {
        Require(!Acceptable(text), "rejected text is not a hex number");
        Require(!TryParseHex(text).has_value(), "TryParseHex rejects it too");
        const std::string expected = "'$" + std::string(text) + "' is not a valid integer value";
        // A message is a C string: a NUL in the text ends it there.
        Require(error.what() == expected.substr(0, expected.find('\0')),
                "message quotes the text with its $");
    }

    // Every channel value, in range or not, reads back from its own hex form.
    if (size >= sizeof(std::int32_t)) {
        std::int32_t channel = 0;
        std::memcpy(&channel, data, sizeof channel);
        Require(ParseHex(ChannelHex(channel)) == channel, "ChannelHex reads back");
    }
    return 0;
}
