#pragma once

#include "Color.h"

#include <optional>
#include <string_view>

// One CSS color value as CSS reads it, blanks and comments around and between its parts allowed,
// keywords and function names in any case: "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA";
// rgb()/rgba() and hsl()/hsla() with blank-separated channels and an optional "/ alpha", or with
// commas; oklch(); and the named colors. Channels may be numbers or percentages where CSS allows
// either, hues numbers or angles (deg, grad, rad, turn), and "none" stands for 0 where CSS allows
// it. Alpha is read and dropped, since a list color is opaque. Values outside a channel's range
// are clamped, and a color outside sRGB has each channel clamped; channels round to the nearest
// level. nullopt for anything else: var(), calc(), currentcolor, transparent, text after the
// color, or a number beyond a double's range. transparent has no opaque color to give.
std::optional<TColorChannels> ReadCssColor(std::string_view text);
