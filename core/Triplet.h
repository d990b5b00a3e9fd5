#pragma once

#include "Color.h"

#include <cstddef>
#include <optional>
#include <string_view>

// How the triplet box reads its text, given as UTF-16 code units like the box holds it. What is
// not an ASCII hex digit in front is skipped; the next six units are read two at a time as red,
// green and blue. A missing pair reads as 0, except red, which keeps the value given when no hex
// digit follows at all. Nothing when one of those six units is not a hex digit.
std::optional<TColorChannels> ReadTriplet(std::u16string_view text, TChannel red);

// The length of the longest prefix of text that ReadTriplet reads: the whole text when it reads,
// otherwise everything before the first unit that fails it. At least 1 for any text not empty.
std::size_t LongestReadableTriplet(std::u16string_view text);

// Whether a UTF-16 unit is one of the ASCII hex digits.
bool IsHexUnit(char16_t unit);
