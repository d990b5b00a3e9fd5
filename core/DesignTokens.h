#pragma once

#include "StringList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Design tokens in the W3C community group's JSON format (2025.10): groups are objects, a token is
// an object with "$value", and "$type" on a token or on an enclosing group says what the value is.
// A color token's value is {"colorSpace": "srgb", "components": [r, g, b], "hex": "#rrggbb"},
// components 0..1.

// Documents nested deeper than this, counting objects and arrays, are refused: design tokens need
// a handful of levels, and the walk over them recurses.
constexpr int DesignTokensMaxNesting = 100;

// Names are cut to this many bytes (at a character boundary): a name is the token's path, and
// long keys repeated in the paths of many tokens would make the list far larger than the file.
constexpr std::size_t DesignTokensMaxName = 256;

// One color token for every item that holds a color, in order, keyed by the identifier
// PaletteEntries gives it, the value in sRGB with its lower-case hex. Components are thousandths,
// written as the shortest decimal (1, 0.502, 0), which read back to the same channels. Pretty
// printed with two-space indents and a final LF; the same items always give the same text.
std::string JoinDesignTokens(const TStringList &items);

// nullopt unless the first character that is not a JSON blank, after a UTF-8 byte order mark, is
// "{"; then the color tokens as items named by their path of keys joined with "-", in document
// order. A token is a color when its own "$type" or the nearest enclosing group's is "color", or,
// having none, when it is an alias of a color token. Values read: the object form in "srgb"
// (components clamped to 0..1, "none" as 0, alpha ignored), in any other color space by its
// "hex", and hex strings "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" of earlier drafts (alpha
// ignored); "{group.token}" aliases follow their chains, and a token whose chain ends in a cycle,
// a missing target or no color is left out, as are keys that start with "$". Text that is not
// JSON (including invalid UTF-8), or nested deeper than DesignTokensMaxNesting, gives no items.
// Time grows with the size of the text times its logarithm at most (aliases are looked up in a
// sorted index, and each is followed once); memory stays under 40 times the size of the text (an
// array of empty strings, the costliest shape, takes 37).
std::optional<TStringList> SplitDesignTokens(std::string_view bytes);
