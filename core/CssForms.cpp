#include "CssForms.h"

#include "CssColorNames.h"
#include "Oklab.h"
#include "Rounding.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {
std::string Channels(const TColorChannels &color, std::string_view separator)
{
    return std::to_string(color.Red) + std::string(separator) + std::to_string(color.Green)
        + std::string(separator) + std::to_string(color.Blue);
}

// Fixed-point with the given decimals, trailing zeros and a bare point dropped. to_chars, unlike
// printf, ignores the locale, which Qt sets from the environment.
std::string Decimal(double value, int decimals)
{
    char digits[32];
    const auto end
        = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals)
              .ptr;
    std::string text(digits, end);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

bool IsGray(const TColorChannels &color)
{
    return color.Red == color.Green && color.Green == color.Blue;
}
} // namespace

std::optional<std::string> ShortColorCode(const TColorChannels &color)
{
    const std::string code = ColorCode(color);
    if (code[1] != code[2] || code[3] != code[4] || code[5] != code[6])
        return std::nullopt;
    return std::string {'#', code[1], code[3], code[5]};
}

std::string CssRgb(const TColorChannels &color)
{
    return "rgb(" + Channels(color, " ") + ")";
}

std::string CssRgbWithCommas(const TColorChannels &color)
{
    return "rgb(" + Channels(color, ", ") + ")";
}

// Exact in integers, so that ties really are ties: on channels scaled to 0..1, lightness is
// (max + min) / 2, saturation (max - min) / (1 - |2 lightness - 1|), and the hue 60 degrees per
// unit of (max - min) away from the sextant of the largest channel.
std::string CssHsl(const TColorChannels &color)
{
    const auto [min, max] = std::minmax({color.Red, color.Green, color.Blue});
    const int range = max - min;
    const int sum = max + min;
    const int lightness = DivRoundHalfEven(100 * sum, 2 * 255);
    int saturation = 0;
    int hue = 0;
    if (range != 0) {
        saturation = DivRoundHalfEven(100 * range, 255 - std::abs(sum - 255));
        int base = 240;
        int offset = color.Red - color.Green;
        if (max == color.Red) {
            base = 0;
            offset = color.Green - color.Blue;
        } else if (max == color.Green) {
            base = 120;
            offset = color.Blue - color.Red;
        }
        hue = (DivRoundHalfEven(base * range + 60 * offset, range) + 360) % 360;
    }
    return "hsl(" + std::to_string(hue) + " " + std::to_string(saturation) + "% "
        + std::to_string(lightness) + "%)";
}

std::string CssOklch(const TColorChannels &color)
{
    const TTriple lch = OklabToOklch(Oklab(color));
    std::string hue = "none";
    std::string chroma = "0";
    if (!IsGray(color)) {
        chroma = Decimal(lch[1], 3);
        hue = Decimal(lch[2], 2);
        if (hue == "360") // 359.995 and above
            hue = "0";
    }
    return "oklch(" + Decimal(lch[0], 3) + " " + chroma + " " + hue + ")";
}

std::optional<std::string_view> CssColorName(const TColorChannels &color)
{
    const auto code = static_cast<std::uint32_t>(color.Red << 16 | color.Green << 8 | color.Blue);
    const auto named
        = std::find_if(CssColorNames.begin(), CssColorNames.end(),
                       [code](const TNamedColor &entry) { return entry.Code == code; });
    if (named == CssColorNames.end())
        return std::nullopt;
    return named->Name;
}

std::vector<std::string> CopyAsForms(const TColorChannels &color)
{
    const std::string code = ColorCode(color);
    std::vector<std::string> forms {code, QuotedCode(code)};
    if (const auto shortCode = ShortColorCode(color))
        forms.push_back(*shortCode);
    forms.push_back(CssRgb(color));
    forms.push_back(CssRgbWithCommas(color));
    forms.push_back(CssHsl(color));
    forms.push_back(CssOklch(color));
    if (const auto name = CssColorName(color))
        forms.emplace_back(*name);
    return forms;
}

const std::array<TNamedForm, 8> NamedForms {{
    {"hex", ColorCode},
    {"quoted", [](const TColorChannels &color) { return QuotedCode(ColorCode(color)); }},
    {"short",
     [](const TColorChannels &color) { return ShortColorCode(color).value_or(ColorCode(color)); }},
    {"rgb", CssRgb},
    {"rgb-commas", CssRgbWithCommas},
    {"hsl", CssHsl},
    {"oklch", CssOklch},
    {"name",
     [](const TColorChannels &color) {
         const auto name = CssColorName(color);
         return name ? std::string(*name) : ColorCode(color);
     }},
}};

TFormText FormNamed(std::string_view name)
{
    const auto form = std::find_if(NamedForms.begin(), NamedForms.end(),
                                   [name](const TNamedForm &each) { return each.Name == name; });
    return form == NamedForms.end() ? nullptr : form->Text;
}
