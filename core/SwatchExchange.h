#pragma once

#include "StringList.h"

#include <optional>
#include <string>
#include <string_view>

// Adobe Swatch Exchange files, version 1.0, which design tools import and export: "ASEF", the
// version, a block count, then blocks, each a big-endian type and length. A color entry holds its
// name (a UTF-16 count, NUL included, then big-endian UTF-16), a four-letter color model, the
// model's components as big-endian 32-bit floats and a color type; group start and end blocks
// enclose named groups of colors.

// The file of the items that hold a color, in order: one color entry each, "RGB " channel / 255,
// global. Its name is the item's, or its code "#RRGGBB" where it has none; invalid UTF-8 in a name
// becomes U+FFFD, and a name longer than a color entry can hold is cut.
std::string JoinSwatchExchange(const TStringList &items);

// Nothing unless the bytes start with "ASEF"; else the color entries as "#RRGGBB" items, each
// followed by a blank and its name where it has one, in file order, groups flattened and their
// names dropped. A name that is the color's own code, as we write it, is none. The models:
//   "RGB " and "Gray": each component x, 0..1, as the level round(255 x);
//   "CMYK": naively, with no printing profile: red = round(255 (1 - C)(1 - K)), green from M and
//     blue from Y the same way; proofs on paper will differ;
//   "LAB ": L as 0..1 for 0..100, a and b as themselves, by CieLabToSrgb.
// Components are clamped to their range first, a value that is not a number read as 0. Blocks of
// other types and colors of other models are skipped. The block count is not trusted: the blocks
// end with the bytes, and a block whose length runs past them ends the reading with the colors
// read so far. An entry whose name or components run past its block is skipped; a lone UTF-16
// surrogate in a name becomes U+FFFD.
std::optional<TStringList> SplitSwatchExchange(std::string_view bytes);
