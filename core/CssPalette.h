#pragma once

#include "StringList.h"

#include <optional>
#include <string>
#include <string_view>

// Palettes in style sheets: CSS custom properties, SCSS variables and a Tailwind theme's colors.
// The writers give each item that holds a color one declaration, named by its identifier
// (PaletteEntries) and valued with its code in lower case, as style sheets usually write codes;
// other items are left out.

// ":root {", then "  --identifier: #rrggbb;" a color, then "}", each line ending in LF.
std::string JoinCssProperties(const TStringList &items);

// "$identifier: #rrggbb;" and LF a color.
std::string JoinScssVariables(const TStringList &items);

// "@theme {", then "  --color-identifier: #rrggbb;" a color, then "}", each line ending in LF:
// Tailwind makes its color utilities of a theme's "--color-" variables.
std::string JoinTailwindTheme(const TStringList &items);

// The colors that a style sheet declares in custom properties ("--name: value") and SCSS
// variables ("$name: value"), wherever they stand, in order: for each declaration whose value,
// a final "!important" or "!default" dropped, is a color by ReadCssColor, the item of that color
// named by the declaration's name without its "--" or "$", and inside an @theme block without a
// leading "color-", so that a Tailwind theme reads back with the names it was written from.
// Other declarations, rules and at-rules are skipped, as are comments ("/* */", and SCSS's "//" to
// the end of the line); strings and url() are read past as CSS reads them. A UTF-8 byte order
// mark is skipped. nullopt when the text declares no custom property or variable at all, so that
// a color list is not taken for a style sheet.
std::optional<TStringList> SplitCssPalette(std::string_view bytes);
