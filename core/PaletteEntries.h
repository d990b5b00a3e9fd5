#pragma once

#include "Color.h"
#include "StringList.h"

#include <string>
#include <string_view>
#include <vector>

// What the palette writers work from: the list's colors with their names and the identifiers that
// code made from the palette uses for them.

struct TPaletteEntry
{
    TColorChannels Color;
    std::string Name; // may be empty
    std::string Identifier; // unique within the palette
};

// A name as an identifier: lower case, ASCII letters and digits kept, every other run of
// characters one "-", none leading or trailing. May be empty or start with a digit.
std::string IdentifierOf(std::string_view name);

// The items that hold a color, in order. A name whose identifier is empty or starts with a digit
// gives "color-N", N the color's position among the colors from 1; an identifier already taken
// gets the first free of "-2", "-3"...
std::vector<TPaletteEntry> PaletteEntries(const TStringList &items);

// The list item of a color read from a palette: "#RRGGBB", then a blank and the name where it has
// one (trimmed and made one line, as JoinItem does).
std::string PaletteItem(const TColorChannels &color, std::string_view name);
