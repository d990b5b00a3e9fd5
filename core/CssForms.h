#pragma once

#include "Color.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The texts a web designer pastes for one color, as CSS reads them. Every channel is 0..255.

// "#F80" for #FF8800; nullopt unless each channel's two hex digits are equal.
std::optional<std::string> ShortColorCode(const TColorChannels &color);

// "rgb(255 128 0)" and the older comma form "rgb(255, 128, 0)".
std::string CssRgb(const TColorChannels &color);
std::string CssRgbWithCommas(const TColorChannels &color);

// "hsl(30 100% 50%)": whole degrees and percents, ties to even; a gray has hue 0.
std::string CssHsl(const TColorChannels &color);

// "oklch(0.732 0.186 52.98)": L and C to 3 decimals, H to 2, trailing zeros dropped; a gray has
// chroma 0 and hue "none".
std::string CssOklch(const TColorChannels &color);

// The CSS keyword for exactly this color; of two that share a color (gray and grey, aqua and
// cyan), the first in alphabetical order.
std::optional<std::string_view> CssColorName(const TColorChannels &color);

// Every form above that the color has, in the order the "Copy as" menu shows them, led by the
// color code and its quoted code.
std::vector<std::string> CopyAsForms(const TColorChannels &color);

// A form of the "Copy as" menu by the name a command line gives it. Every color has each of them:
// a color without a short code or a name has its color code there instead.
using TFormText = std::string (*)(const TColorChannels &color);
struct TNamedForm
{
    std::string_view Name;
    TFormText Text;
};

// hex (the color code), quoted, short, rgb, rgb-commas, hsl, oklch and name, in the menu's order.
extern const std::array<TNamedForm, 8> NamedForms;

// The form of that name, or nullptr.
TFormText FormNamed(std::string_view name);
