#include "ColorListText.h"
#include "FuzzCheck.h"
#include "GimpPalette.h"
#include "ItemCheck.h"
#include "ItemName.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

// Any bytes read as a GIMP palette give only well-formed color codes, each with a trimmed one-line
// name or none, and those colors written as a palette read back to the same colors and names,
// whatever the palette's name.
namespace {
bool IsName(std::string_view name, std::string_view code)
{
    const auto sameLetter = [](char a, char b) { return std::toupper(a) == std::toupper(b); };
    return IsTrimmedLine(name) && (name.empty() || !std::ranges::equal(name, code, sameLetter));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const TStringList items = SplitGimpPalette(bytes);
    for (const std::string &item : items) {
        const std::optional<TItemParts> parts = SplitItem(item);
        Require(parts && IsColorCode(parts->Code), "every item starts with an upper-case #RRGGBB");
        Require(JoinItem(parts->Code, parts->Name) == item, "one blank between code and name");
        Require(IsName(parts->Name, parts->Code), "a name is trimmed, one line, not the code");
    }

    const std::string withBom = "\xEF\xBB\xBF" + std::string(bytes);
    if (!bytes.starts_with("\xEF\xBB\xBF"))
        Require(IsGimpPalette(withBom) == IsGimpPalette(bytes), "a byte order mark is skipped");

    // The name comes from a file name, which holds no NUL.
    const std::string_view name = bytes.substr(0, bytes.find('\0'));
    const std::string written = JoinGimpPalette(name, items);
    Require(IsGimpPalette(written), "what is written is a palette");
    Require(SplitGimpPalette(written) == items,
            "what is written reads back to the same colors and names");
    Require(JoinGimpPalette(name, SplitGimpPalette(written)) == written, "writing again is stable");
    return 0;
}
