#include "ItemName.h"

#include "ColorListText.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr std::size_t CodeLength = 7; // "#RRGGBB"
constexpr std::string_view Blanks = " \t";

// What would end the item's line in a list file.
bool EndsLine(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}
} // namespace

std::optional<TItemParts> SplitItem(std::string_view item)
{
    if (!ItemColor(item))
        return std::nullopt;
    std::string_view name = item.substr(CodeLength);
    if (name.starts_with(' '))
        name.remove_prefix(1);
    return TItemParts {item.substr(0, CodeLength), name};
}

std::string JoinItem(std::string_view code, std::string_view name)
{
    std::string oneLine(name);
    for (char &c : oneLine) {
        if (EndsLine(c))
            c = ' ';
    }
    const std::size_t start = oneLine.find_first_not_of(Blanks);
    std::string item(code);
    if (start == std::string::npos)
        return item;
    const std::size_t end = oneLine.find_last_not_of(Blanks);
    return item + ' ' + oneLine.substr(start, end - start + 1);
}

bool IsOwnCode(std::string_view name, std::string_view code)
{
    const auto sameLetter
        = [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); };
    return std::ranges::equal(name, code, sameLetter);
}
