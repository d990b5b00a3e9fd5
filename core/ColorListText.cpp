#include "ColorListText.h"

#include <algorithm>

namespace {
constexpr std::size_t CodeLength = 7; // "#RRGGBB"

bool EndsLine(char c)
{
    return c == '\0' || c == '\r' || c == '\n';
}
} // namespace

std::vector<std::string> SplitColorList(std::string_view bytes)
{
    const auto byteAt = [bytes](std::size_t pos) { return pos < bytes.size() ? bytes[pos] : '\0'; };
    std::vector<std::string> items;
    std::size_t pos = 0;
    while (byteAt(pos) != '\0') {
        const std::size_t start = pos;
        while (!EndsLine(byteAt(pos)))
            ++pos;
        items.emplace_back(bytes.substr(start, pos - start));
        if (byteAt(pos) == '\r')
            ++pos;
        if (byteAt(pos) == '\n')
            ++pos;
    }
    return items;
}

std::string JoinColorList(const std::vector<std::string> &items)
{
    std::size_t length = 0;
    for (const std::string &item : items)
        length += item.size() + 2;
    std::string text;
    text.reserve(length);
    for (const std::string &item : items) {
        text += item;
        text += "\r\n";
    }
    return text;
}

std::optional<TColor> ItemColor(std::string_view item)
{
    if (item.size() < CodeLength
        || !std::all_of(item.begin() + 1, item.begin() + CodeLength, IsHexDigit))
        return std::nullopt;
    return RGB(ParseHex(item.substr(1, 2)), ParseHex(item.substr(3, 2)),
               ParseHex(item.substr(5, 2)));
}
