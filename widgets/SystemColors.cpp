#include "SystemColors.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<TColor, QPalette::ColorRole>, 5> SystemColorRoles = {{
    {clBtnFace, QPalette::Button},
    {clWindow, QPalette::Base},
    {clWindowText, QPalette::Text},
    {clHighlight, QPalette::Highlight},
    {clHighlightText, QPalette::HighlightedText},
}};
} // namespace

QColor ResolveColor(TColor color, const QPalette &palette)
{
    for (const auto &[systemColor, role] : SystemColorRoles) {
        if (color == systemColor)
            return palette.color(role);
    }
    return ToQColor(color);
}
