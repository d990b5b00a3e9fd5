#pragma once

#include "StringList.h"

#include <optional>
#include <string>
#include <string_view>

// The files the color list is saved as and loaded from.
enum class TPaletteFormat {
    ColorList, // one item a line, CR LF
    GimpPalette, // .gpl
    CssProperties, // .css: custom properties on :root
    TailwindTheme, // .css too, only when asked for: an @theme of --color-* properties
    ScssVariables, // .scss
    DesignTokens, // .json, .tokens.json
    SwatchExchange, // .ase
};

// The format a file name's extension asks for, in any case: .gpl, .css (custom properties),
// .scss, .json, .ase; a color list for any other name.
TPaletteFormat FormatOfFileName(std::string_view fileName);

// The whole file's bytes in the format; a GIMP palette is called `name`.
std::string JoinPalette(TPaletteFormat format, std::string_view name, const TStringList &items);

// The items of a palette recognised by its content, whatever the file's name: a GIMP palette, a
// swatch exchange file, design tokens, or CSS or SCSS that declares custom properties or
// variables. Empty when it is one of these that holds no color; nullopt when it is none of them.
std::optional<TStringList> SplitPalette(std::string_view bytes);
