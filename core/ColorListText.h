#pragma once

#include "Color.h"
#include "StringList.h"

#include <optional>
#include <string>
#include <string_view>

// The color list's text form. Items are byte strings kept exactly as read; nothing is validated.

// The list used at start when no list file can be read.
constexpr std::string_view BuiltInColorListText = "#800000\r\n#008000\r\n#000080\r\n#FFCC00\r\n"
                                                  "#FF0000\r\n#C0C0C0\r\n#FFFFFF\r\n#000000";

// CR, LF and CR LF each end one line (so LF CR and CR CR leave an empty item between). The first
// NUL, like the end of the bytes, ends the reading: text after the last line end is an item, and
// a final line end adds no empty item.
TStringList SplitColorList(std::string_view bytes);

// Every item followed by CR LF; an empty list is no bytes at all.
std::string JoinColorList(const TStringList &items);

// The color in characters 2 to 7 of an item ("#RRGGBB", any case, anything may follow); nullopt
// when those six characters are not all hexadecimal digits.
std::optional<TColor> ItemColor(std::string_view item);
