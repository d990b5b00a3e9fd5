#pragma once

#include "Color.h"
#include "QtColors.h"

#include <QPalette>

// System colors: packed colors with the top byte set. They name a role of the palette of the
// widget being drawn and are resolved only when something is drawn with them.
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000Fu);
constexpr TColor clWindow = static_cast<TColor>(0xFF000005u);
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008u);
constexpr TColor clHighlight = static_cast<TColor>(0xFF00000Du);
constexpr TColor clHighlightText = static_cast<TColor>(0xFF00000Eu);

// A plain color by its channel bytes, a system color by the palette.
QColor ResolveColor(TColor color, const QPalette &palette);
