#include "CssColorReading.h"
#include "CssPalette.h"
#include "FuzzCheck.h"
#include "ItemCheck.h"
#include "ItemName.h"
#include "PaletteEntries.h"

#include <array>
#include <cstdint>
#include <string>

// Any bytes read as a style sheet give only well-formed items, an upper-case color code with a
// trimmed one-line name or none; those items written by each CSS writer read back to the same
// colors named by their identifiers. The bytes read as one color value give a color or nothing.
namespace {
bool IsLevel(TChannel channel)
{
    return channel >= 0 && channel <= 255;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (const std::optional<TColorChannels> color = ReadCssColor(bytes))
        Require(IsLevel(color->Red) && IsLevel(color->Green) && IsLevel(color->Blue),
                "a color read has channels 0..255");

    const std::optional<TStringList> read = SplitCssPalette(bytes);
    if (!bytes.starts_with("\xEF\xBB\xBF"))
        Require(SplitCssPalette("\xEF\xBB\xBF" + std::string(bytes)) == read,
                "a byte order mark is skipped");
    if (!read)
        return 0;
    for (const std::string &item : *read) {
        const std::optional<TItemParts> parts = SplitItem(item);
        Require(parts && IsColorCode(parts->Code), "every item starts with an upper-case #RRGGBB");
        Require(JoinItem(parts->Code, parts->Name) == item, "one blank between code and name");
        Require(IsTrimmedLine(parts->Name), "a name is trimmed and one line");
    }

    TStringList identified;
    for (const TPaletteEntry &entry : PaletteEntries(*read))
        identified.push_back(PaletteItem(entry.Color, entry.Identifier));
    for (const auto join : {JoinCssProperties, JoinScssVariables, JoinTailwindTheme}) {
        const std::optional<TStringList> back = SplitCssPalette(join(*read));
        // With no color, what is written declares nothing and is no style sheet of colors.
        Require(back.has_value() == !identified.empty()
                    && back.value_or(TStringList()) == identified,
                "what is written reads back to the colors named by their identifiers");
    }
    return 0;
}
