#include "Triplet.h"

#include <algorithm>
#include <string>

namespace {
constexpr std::size_t TripletDigits = 6;

std::size_t FirstHexUnit(std::u16string_view text)
{
    return std::size_t(std::find_if(text.begin(), text.end(), IsHexUnit) - text.begin());
}

// One pair of the six digits, already known to be hex; 0 when the text ends before it.
TChannel Pair(std::u16string_view digits, std::size_t at)
{
    if (at >= digits.size())
        return 0;
    const std::u16string_view pair = digits.substr(at, 2);
    return TryParseHex(std::string(pair.begin(), pair.end())).value_or(0);
}
} // namespace

bool IsHexUnit(char16_t unit)
{
    return unit < 128 && IsHexDigit(char(unit));
}

std::size_t LongestReadableTriplet(std::u16string_view text)
{
    const std::size_t first = FirstHexUnit(text);
    const std::size_t end = std::min(text.size(), first + TripletDigits);
    for (std::size_t i = first; i < end; ++i) {
        if (!IsHexUnit(text[i]))
            return i;
    }
    return text.size();
}

std::optional<TColorChannels> ReadTriplet(std::u16string_view text, TChannel red)
{
    if (LongestReadableTriplet(text) < text.size())
        return std::nullopt;
    const std::u16string_view digits = text.substr(FirstHexUnit(text));
    return TColorChannels{digits.empty() ? red : Pair(digits, 0), Pair(digits, 2), Pair(digits, 4)};
}
