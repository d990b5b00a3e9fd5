#include "CssColorReading.h"

#include "CssColorNames.h"
#include "CssSyntax.h"
#include "Oklab.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {
struct TComponent
{
    enum class TKind { Number, Percentage, Angle, None };
    TKind Kind = TKind::None;
    double Value = 0; // an angle in degrees; none is 0
};
using TKind = TComponent::TKind;

// A color function's arguments: three channels and an optional alpha.
struct TArguments
{
    std::array<TComponent, 4> Values;
    std::size_t Count = 0;
    bool Commas = false; // the older syntax, which allows no "none"
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '-' || c == '_'
        || static_cast<unsigned char>(c) >= 0x80;
}

// The length of the CSS number at the start of the text, 0 for none: a sign, digits with an
// optional fraction or a fraction alone, and an optional exponent.
std::size_t NumberLength(std::string_view text)
{
    std::size_t end = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    const auto skipDigits = [&] {
        const std::size_t start = end;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        return end > start;
    };
    bool digits = skipDigits();
    if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
        ++end;
        digits = skipDigits();
    }
    if (!digits)
        return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        const std::size_t mantissaEnd = end++;
        if (end < text.size() && (text[end] == '+' || text[end] == '-'))
            ++end;
        if (!skipDigits())
            end = mantissaEnd; // an "e" that starts a unit
    }
    return end;
}

// Reads the parts of one value from the front of its text.
class TValueReader
{
public:
    explicit TValueReader(std::string_view text) : Text(text) { }

    void SkipBlanks()
    {
        while (!Text.empty()) {
            if (IsCssBlank(Text.front()))
                Text.remove_prefix(1);
            else if (Text.starts_with("/*"))
                Text.remove_prefix(CommentEnd(Text, 0));
            else
                break;
        }
    }

    bool AtEnd()
    {
        SkipBlanks();
        return Text.empty();
    }

    // The character right here, blanks not skipped, as a function's "(" follows its name.
    bool TakeHere(char c)
    {
        if (!Text.starts_with(c))
            return false;
        Text.remove_prefix(1);
        return true;
    }

    bool Take(char c)
    {
        SkipBlanks();
        return TakeHere(c);
    }

    // Letters, digits, "-" and "_": a keyword, a function's name, a unit or hex digits.
    std::string_view Word()
    {
        const std::size_t length = std::ranges::find_if_not(Text, IsWordChar) - Text.begin();
        const std::string_view word = Text.substr(0, length);
        Text.remove_prefix(length);
        return word;
    }

    std::optional<TComponent> Component()
    {
        SkipBlanks();
        const std::size_t length = NumberLength(Text);
        if (length == 0) {
            if (IsKeyword(Word(), "none"))
                return TComponent {};
            return std::nullopt;
        }
        // from_chars takes no plus sign.
        const std::size_t sign = Text.starts_with('+') ? 1 : 0;
        TComponent component {TKind::Number, 0};
        const std::errc error
            = std::from_chars(Text.data() + sign, Text.data() + length, component.Value).ec;
        Text.remove_prefix(length);
        if (error != std::errc())
            return std::nullopt;
        if (TakeHere('%'))
            component.Kind = TKind::Percentage;
        else if (!Text.empty() && IsWordChar(Text.front()))
            return Angle(Word(), component.Value);
        return component;
    }

private:
    static std::optional<TComponent> Angle(std::string_view unit, double value)
    {
        constexpr std::array<std::pair<std::string_view, double>, 4> DegreesPer {
            {{"deg", 1}, {"grad", 0.9}, {"rad", 180 / std::numbers::pi}, {"turn", 360}}};
        for (const auto &[name, degrees] : DegreesPer)
            if (IsKeyword(unit, name))
                return TComponent {TKind::Angle, value * degrees};
        return std::nullopt;
    }

    std::string_view Text;
};

// The arguments after a function's "(", up to its ")": three or four components, separated by
// blanks with "/" before the fourth, or all by commas.
std::optional<TArguments> ReadArguments(TValueReader &reader)
{
    TArguments arguments;
    std::array<char, 3> separators {};
    for (;;) {
        const std::optional<TComponent> component = reader.Component();
        if (!component)
            return std::nullopt;
        arguments.Values[arguments.Count++] = *component;
        if (reader.Take(')'))
            break;
        if (arguments.Count == arguments.Values.size())
            return std::nullopt;
        separators[arguments.Count - 1] = reader.Take(',') ? ',' : reader.Take('/') ? '/' : ' ';
    }
    if (arguments.Count < 3)
        return std::nullopt;
    const std::size_t count = arguments.Count - 1;
    arguments.Commas = separators[0] == ',';
    for (std::size_t index = 0; index < count; ++index) {
        const char wanted = arguments.Commas ? ',' : (index == 2 ? '/' : ' ');
        if (separators[index] != wanted)
            return std::nullopt;
    }
    if (arguments.Commas
        && std::ranges::any_of(arguments.Values.begin(), arguments.Values.begin() + arguments.Count,
                               [](const TComponent &each) { return each.Kind == TKind::None; }))
        return std::nullopt;
    return arguments;
}

bool IsOneOf(TKind kind, std::initializer_list<TKind> kinds)
{
    return std::ranges::find(kinds, kind) != kinds.end();
}

// A channel 0..1 as a level: clamped, rounded to the nearest, a half up.
TChannel Level(double fraction)
{
    return static_cast<TChannel>(std::floor(std::clamp(fraction, 0.0, 1.0) * 255 + 0.5));
}

bool IsAlpha(const TArguments &arguments)
{
    return arguments.Count == 3
        || IsOneOf(arguments.Values[3].Kind, {TKind::Number, TKind::Percentage, TKind::None});
}

bool IsHue(const TComponent &component)
{
    return IsOneOf(component.Kind, {TKind::Number, TKind::Angle, TKind::None});
}

// Numbers 0..255 or percentages; with commas, all three of one kind.
std::optional<TColorChannels> RgbColor(const TArguments &arguments)
{
    std::array<TChannel, 3> levels {};
    for (std::size_t index = 0; index < 3; ++index) {
        const TComponent &channel = arguments.Values[index];
        if (!IsOneOf(channel.Kind, {TKind::Number, TKind::Percentage, TKind::None})
            || (arguments.Commas && channel.Kind != arguments.Values[0].Kind))
            return std::nullopt;
        levels[index]
            = Level(channel.Kind == TKind::Percentage ? channel.Value / 100 : channel.Value / 255);
    }
    if (!IsAlpha(arguments))
        return std::nullopt;
    return TColorChannels {levels[0], levels[1], levels[2]};
}

// A hue and two percentages (numbers too without commas), turned into sRGB as the CSS color
// module's sample code does.
std::optional<TColorChannels> HslColor(const TArguments &arguments)
{
    const auto &[hueArgument, saturationArgument, lightnessArgument, alpha] = arguments.Values;
    for (const TComponent &percentage : {saturationArgument, lightnessArgument})
        if (!IsOneOf(percentage.Kind,
                     {TKind::Percentage, arguments.Commas ? TKind::Percentage : TKind::Number,
                      TKind::None}))
            return std::nullopt;
    if (!IsHue(hueArgument) || !IsAlpha(arguments))
        return std::nullopt;
    double hue = std::fmod(hueArgument.Value, 360);
    if (hue < 0)
        hue += 360;
    const double saturation = std::clamp(saturationArgument.Value, 0.0, 100.0) / 100;
    const double lightness = std::clamp(lightnessArgument.Value, 0.0, 100.0) / 100;
    const auto level = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12);
        const double a = saturation * std::min(lightness, 1 - lightness);
        return Level(lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0})));
    };
    return TColorChannels {level(0), level(8), level(4)};
}

// Lightness 0..1 or a percentage of 1, chroma a number or a percentage of 0.4, and a hue.
std::optional<TColorChannels> OklchColor(const TArguments &arguments)
{
    const auto &[lightnessArgument, chromaArgument, hueArgument, alpha] = arguments.Values;
    for (const TComponent &component : {lightnessArgument, chromaArgument})
        if (!IsOneOf(component.Kind, {TKind::Number, TKind::Percentage, TKind::None}))
            return std::nullopt;
    if (arguments.Commas || !IsHue(hueArgument) || !IsAlpha(arguments))
        return std::nullopt;
    const double lightness = std::clamp(
        lightnessArgument.Value / (lightnessArgument.Kind == TKind::Percentage ? 100 : 1), 0.0,
        1.0);
    const double chroma = std::max(
        chromaArgument.Value * (chromaArgument.Kind == TKind::Percentage ? 0.004 : 1), 0.0);
    const double hue = hueArgument.Value * std::numbers::pi / 180;
    return ColorOfLinearSrgb(
        TOklabHue(std::cos(hue), std::sin(hue)).LinearSrgb(lightness, chroma));
}

// Three, four, six or eight hex digits; the alpha of four and eight is dropped.
std::optional<TColorChannels> HexColor(std::string_view digits)
{
    if (!std::ranges::all_of(digits, IsHexDigit))
        return std::nullopt;
    const auto channel = [&](std::size_t index, std::size_t width) {
        const std::string_view pair = digits.substr(index * width, width);
        const TChannel value = *TryParseHex(pair);
        return width == 1 ? value * 17 : value;
    };
    switch (digits.size()) {
    case 3:
    case 4:
        return TColorChannels {channel(0, 1), channel(1, 1), channel(2, 1)};
    case 6:
    case 8:
        return TColorChannels {channel(0, 2), channel(1, 2), channel(2, 2)};
    default:
        return std::nullopt;
    }
}

std::optional<TColorChannels> NamedColor(std::string_view name)
{
    const auto named = std::ranges::find_if(
        CssColorNames, [name](const TNamedColor &each) { return IsKeyword(name, each.Name); });
    if (named == CssColorNames.end())
        return std::nullopt;
    return TColorChannels {static_cast<TChannel>(named->Code >> 16),
                           static_cast<TChannel>(named->Code >> 8 & 0xFF),
                           static_cast<TChannel>(named->Code & 0xFF)};
}

std::optional<TColorChannels> FunctionColor(std::string_view name, TValueReader &reader)
{
    using TRead = std::optional<TColorChannels> (*)(const TArguments &);
    constexpr std::array<std::pair<std::string_view, TRead>, 5> Functions {{
        {"rgb", RgbColor},
        {"rgba", RgbColor},
        {"hsl", HslColor},
        {"hsla", HslColor},
        {"oklch", OklchColor},
    }};
    const auto function = std::ranges::find_if(
        Functions, [name](const auto &each) { return IsKeyword(name, each.first); });
    if (function == Functions.end())
        return std::nullopt;
    const std::optional<TArguments> arguments = ReadArguments(reader);
    return arguments ? function->second(*arguments) : std::nullopt;
}
} // namespace

std::optional<TColorChannels> ReadCssColor(std::string_view text)
{
    TValueReader reader(text);
    reader.SkipBlanks();
    std::optional<TColorChannels> color;
    if (reader.TakeHere('#')) {
        color = HexColor(reader.Word());
    } else {
        const std::string_view word = reader.Word();
        color = reader.TakeHere('(') ? FunctionColor(word, reader) : NamedColor(word);
    }
    if (!color || !reader.AtEnd())
        return std::nullopt;
    return color;
}
