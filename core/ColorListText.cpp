#include "ColorListText.h"

#include <algorithm>

namespace {
constexpr std::size_t CodeLength = 7; // "#RRGGBB"

bool EndsLine(char c)
{
    return c == '\r' || c == '\n';
}
} // namespace

TStringList SplitColorList(std::string_view bytes)
{
    // The first NUL ends the text just as its end does.
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    TStringList items;
    auto at = text.begin();
    while (at != text.end()) {
        const auto lineEnd = std::find_if(at, text.end(), EndsLine);
        items.emplace_back(at, lineEnd);
        at = lineEnd;
        if (at != text.end() && *at == '\r')
            ++at;
        if (at != text.end() && *at == '\n')
            ++at;
    }
    return items;
}

std::string JoinColorList(const TStringList &items)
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
