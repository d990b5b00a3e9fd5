#include "PaletteEntries.h"

#include "ColorListText.h"
#include "ItemName.h"

#include <unordered_set>

namespace {
bool IsAsciiAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char ToLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

std::string IdentifierOf(std::string_view name)
{
    std::string identifier;
    bool separated = false;
    for (const char c : name) {
        if (!IsAsciiAlphanumeric(c)) {
            separated = true;
            continue;
        }
        if (separated && !identifier.empty())
            identifier += '-';
        separated = false;
        identifier += ToLower(c);
    }
    return identifier;
}

std::vector<TPaletteEntry> PaletteEntries(const TStringList &items)
{
    std::vector<TPaletteEntry> entries;
    std::unordered_set<std::string> taken;
    for (const std::string &item : items) {
        const std::optional<TColor> color = ItemColor(item);
        if (!color)
            continue;
        TPaletteEntry entry {SplitRGB(*color), std::string(SplitItem(item)->Name), {}};
        std::string identifier = IdentifierOf(entry.Name);
        if (identifier.empty() || (identifier.front() >= '0' && identifier.front() <= '9'))
            identifier = "color-" + std::to_string(entries.size() + 1);
        entry.Identifier = identifier;
        for (int suffix = 2; !taken.insert(entry.Identifier).second; ++suffix)
            entry.Identifier = identifier + '-' + std::to_string(suffix);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string PaletteItem(const TColorChannels &color, std::string_view name)
{
    return JoinItem(ColorCode(color), name);
}
