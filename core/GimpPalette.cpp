#include "GimpPalette.h"

#include "Color.h"
#include "ColorListText.h"
#include "ItemName.h"
#include "Utf16.h"

#include <charconv>

namespace {
constexpr std::string_view Header = "GIMP Palette";
constexpr std::string_view Blanks = " \t";

std::string_view TrimStart(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(Blanks);
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view TrimEnd(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(Blanks);
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Reads one channel, 0..255 in decimal digits, at the start of text and moves past it. A channel
// must end at a blank or at the end of the line.
bool ReadChannel(std::string_view &text, TChannel &channel)
{
    text = TrimStart(text);
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), channel);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc() && channel <= 255
        && (text.empty() || Blanks.find(text.front()) != std::string_view::npos);
}

// Earlier versions wrote the color's code where the name goes: a name that is the code is none.
std::string_view NameOf(std::string_view rest, std::string_view code)
{
    const std::string_view name = TrimEnd(TrimStart(rest));
    return IsOwnCode(name, code) ? std::string_view() : name;
}

bool IsColorLine(std::string_view line)
{
    const std::string_view text = TrimStart(line);
    return !text.empty() && text.front() != '#' && !text.starts_with("Name:")
        && !text.starts_with("Columns:");
}
} // namespace

bool IsGimpPalette(std::string_view bytes)
{
    bytes = WithoutByteOrderMark(bytes);
    const std::size_t end = bytes.find_first_of("\r\n");
    return TrimEnd(bytes.substr(0, end)) == Header;
}

TStringList SplitGimpPalette(std::string_view bytes)
{
    TStringList items;
    const TStringList lines = SplitColorList(bytes);
    for (std::size_t index = 1; index < lines.size(); ++index) {
        std::string_view text = lines[index];
        TColorChannels color;
        if (!IsColorLine(text) || !ReadChannel(text, color.Red) || !ReadChannel(text, color.Green)
            || !ReadChannel(text, color.Blue))
            continue;
        const std::string code = ColorCode(color);
        items.push_back(JoinItem(code, NameOf(text, code)));
    }
    return items;
}

std::string JoinGimpPalette(std::string_view name, const TStringList &items)
{
    std::string text(Header);
    text += "\nName: ";
    for (char c : name) // the name is one line
        text += (c == '\r' || c == '\n') ? ' ' : c;
    text += "\nColumns: 8\n";
    for (const std::string &item : items) {
        const std::optional<TColor> color = ItemColor(item);
        if (!color)
            continue;
        const auto [red, green, blue] = SplitRGB(*color);
        const std::string_view name = SplitItem(item)->Name;
        text += std::to_string(red) + ' ' + std::to_string(green) + ' ' + std::to_string(blue)
            + '\t' + (name.empty() ? ColorCode(*color) : std::string(name)) + '\n';
    }
    return text;
}
