#include "ColorListText.h"
#include "FuzzCheck.h"
#include "GimpPalette.h"

#include <cstdint>
#include <string>

// Any bytes read as a GIMP palette give only well-formed color codes, and those colors written as
// a palette read back to the same colors, whatever the palette's name.
namespace {
bool IsColorCode(const std::string &item)
{
    return item.size() == 7 && item[0] == '#'
        && item.find_first_not_of("0123456789ABCDEF", 1) == std::string::npos;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const TStringList items = SplitGimpPalette(bytes);
    for (const std::string &item : items)
        Require(IsColorCode(item), "every item is an upper-case #RRGGBB");

    const std::string withBom = "\xEF\xBB\xBF" + std::string(bytes);
    if (!bytes.starts_with("\xEF\xBB\xBF"))
        Require(IsGimpPalette(withBom) == IsGimpPalette(bytes), "a byte order mark is skipped");

    // The name comes from a file name, which holds no NUL.
    const std::string_view name = bytes.substr(0, bytes.find('\0'));
    const std::string written = JoinGimpPalette(name, items);
    Require(IsGimpPalette(written), "what is written is a palette");
    Require(SplitGimpPalette(written) == items, "what is written reads back to the same colors");
    Require(JoinGimpPalette(name, SplitGimpPalette(written)) == written, "writing again is stable");
    return 0;
}
