#include "ColorListText.h"
#include "FuzzCheck.h"

#include <algorithm>
#include <cstdint>

// Any bytes read as a color list and written back read again to the same items, and the written
// text is itself stable.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const TStringList items = SplitColorList(bytes);
    for (const std::string &item : items) {
        Require(item.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                "no item holds a line end or a NUL");
        if (const std::optional<TColor> color = ItemColor(item))
            Require((*color & 0xFF000000) == 0, "an item's color is a plain color");
    }
    const std::string written = JoinColorList(items);
    const TStringList reread = SplitColorList(written);
    Require(reread == items, "what is written reads back to the same items");
    Require(JoinColorList(reread) == written, "writing again gives the same bytes");
    Require(items.empty() == written.empty(), "only an empty list writes nothing");
    return 0;
}
