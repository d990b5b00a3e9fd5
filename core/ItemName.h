#pragma once

#include <optional>
#include <string>
#include <string_view>

// A color list item is its color code, then optionally one blank and the color's name:
// "#FF8000 Brand orange" is the code "#FF8000" named "Brand orange".

struct TItemParts
{
    std::string_view Code; // the first seven characters, which hold the color
    std::string_view Name; // what follows them, one blank between dropped; may be empty
};

// The code and the name of an item that holds a color code; nullopt for any other item.
std::optional<TItemParts> SplitItem(std::string_view item);

// The item of this code and name. The name is trimmed of blanks and tabs, and CR, LF and NUL in it
// become blanks, since an item is one line of a list file; an empty name gives the bare code.
std::string JoinItem(std::string_view code, std::string_view name);

// Whether a name is the color's own code, in any case: palette files hold the code for a color
// without a name, so read back such a name is none.
bool IsOwnCode(std::string_view name, std::string_view code);
