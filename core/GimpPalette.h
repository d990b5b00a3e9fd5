#pragma once

#include "StringList.h"

#include <string>
#include <string_view>

// GIMP's palette text: a "GIMP Palette" line, then "Name:" and "Columns:" lines, comments that
// start with "#", and one color a line as three decimal channels 0..255 and an optional name.

// Whether the first line is "GIMP Palette" (trailing blanks allowed, a UTF-8 byte order mark
// before it skipped).
bool IsGimpPalette(std::string_view bytes);

// The colors of the color lines as "#RRGGBB" items, followed by a blank and the line's name where
// it has one, in order. A name that is the color's own code, as earlier versions wrote, is none.
// Lines end as in a color list; the header, comments, "Name:", "Columns:", blank and malformed
// lines give no item.
TStringList SplitGimpPalette(std::string_view bytes);

// The header with this name and eight columns, then "R G B<TAB>name" and LF for every item that
// holds a color code, its code "#RRGGBB" standing for the name where it has none; other items are
// left out.
std::string JoinGimpPalette(std::string_view name, const TStringList &items);
