#include "PaletteFormats.h"

#include "ColorListText.h"
#include "CssPalette.h"
#include "DesignTokens.h"
#include "GimpPalette.h"
#include "SwatchExchange.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {
bool EndsWithNoCase(std::string_view text, std::string_view end)
{
    const auto sameLetter = [](char a, char b) { return std::tolower(a) == std::tolower(b); };
    return text.size() >= end.size()
        && std::ranges::equal(text.substr(text.size() - end.size()), end, sameLetter);
}
} // namespace

TPaletteFormat FormatOfFileName(std::string_view fileName)
{
    struct TExtension
    {
        std::string_view Text;
        TPaletteFormat Format;
    };
    static constexpr std::array<TExtension, 5> Extensions {{
        {".gpl", TPaletteFormat::GimpPalette},
        {".css", TPaletteFormat::CssProperties},
        {".scss", TPaletteFormat::ScssVariables},
        {".json", TPaletteFormat::DesignTokens},
        {".ase", TPaletteFormat::SwatchExchange},
    }};
    for (const TExtension &extension : Extensions) {
        if (EndsWithNoCase(fileName, extension.Text))
            return extension.Format;
    }
    return TPaletteFormat::ColorList;
}

std::string JoinPalette(TPaletteFormat format, std::string_view name, const TStringList &items)
{
    switch (format) {
    case TPaletteFormat::GimpPalette:
        return JoinGimpPalette(name, items);
    case TPaletteFormat::CssProperties:
        return JoinCssProperties(items);
    case TPaletteFormat::TailwindTheme:
        return JoinTailwindTheme(items);
    case TPaletteFormat::ScssVariables:
        return JoinScssVariables(items);
    case TPaletteFormat::DesignTokens:
        return JoinDesignTokens(items);
    case TPaletteFormat::SwatchExchange:
        return JoinSwatchExchange(items);
    case TPaletteFormat::ColorList:
        break;
    }
    return JoinColorList(items);
}

std::optional<TStringList> SplitPalette(std::string_view bytes)
{
    if (IsGimpPalette(bytes))
        return SplitGimpPalette(bytes);
    if (std::optional<TStringList> items = SplitSwatchExchange(bytes))
        return items;
    if (std::optional<TStringList> items = SplitDesignTokens(bytes))
        return items;
    return SplitCssPalette(bytes);
}
