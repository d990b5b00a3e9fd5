#include "DesignTokens.h"
#include "FuzzCheck.h"
#include "ItemCheck.h"
#include "ItemName.h"
#include "PaletteEntries.h"

#include <cstdint>
#include <string>

// Any bytes read as design tokens give only well-formed color codes, each with a trimmed one-line
// name or none; those colors written and read again are the same colors named by their
// identifiers, and writing those again gives the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::optional<TStringList> items = SplitDesignTokens(bytes);
    if (!bytes.starts_with("\xEF\xBB\xBF"))
        Require(SplitDesignTokens("\xEF\xBB\xBF" + std::string(bytes)) == items,
                "a byte order mark is skipped");
    if (!items)
        return 0;
    for (const std::string &item : *items) {
        const std::optional<TItemParts> parts = SplitItem(item);
        Require(parts && IsColorCode(parts->Code), "every item starts with an upper-case #RRGGBB");
        Require(JoinItem(parts->Code, parts->Name) == item, "one blank between code and name");
        Require(IsTrimmedLine(parts->Name) && parts->Name.size() <= DesignTokensMaxName,
                "a name is trimmed, one line, and not too long");
    }

    TStringList identified;
    for (const TPaletteEntry &entry : PaletteEntries(*items))
        identified.push_back(PaletteItem(entry.Color, entry.Identifier));
    const std::string written = JoinDesignTokens(*items);
    const std::optional<TStringList> readBack = SplitDesignTokens(written);
    Require(readBack == identified,
            "what is written reads back to the same colors named by their identifiers");
    Require(JoinDesignTokens(*readBack) == written, "writing again is stable");
    return 0;
}
