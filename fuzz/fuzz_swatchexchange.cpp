#include "FuzzCheck.h"
#include "ItemCheck.h"
#include "ItemName.h"
#include "SwatchExchange.h"

#include <cstdint>
#include <string>

// Any bytes read as a swatch exchange file give only well-formed color codes, each with a trimmed
// one-line name that is not its code, or none; those colors written read back to the same items,
// and writing them again gives the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::optional<TStringList> items = SplitSwatchExchange(bytes);
    Require(items.has_value() == bytes.starts_with("ASEF"), "only a file that starts with ASEF");
    if (!items)
        return 0;
    // After the header, every color takes at least its block's type and length, its name's count,
    // its model and one component.
    Require(items->empty() || 12 + 16 * items->size() <= size,
            "no more colors than the bytes can hold");
    for (const std::string &item : *items) {
        const std::optional<TItemParts> parts = SplitItem(item);
        Require(parts && IsColorCode(parts->Code), "every item starts with an upper-case #RRGGBB");
        Require(JoinItem(parts->Code, parts->Name) == item, "one blank between code and name");
        Require(IsTrimmedLine(parts->Name), "a name is trimmed and one line");
        Require(!IsOwnCode(parts->Name, parts->Code), "a name is not the color's own code");
    }

    const std::string written = JoinSwatchExchange(*items);
    const std::optional<TStringList> reread = SplitSwatchExchange(written);
    Require(reread && *reread == *items, "what is written reads back to the same items");
    Require(JoinSwatchExchange(*reread) == written, "writing again is stable");
    return 0;
}
