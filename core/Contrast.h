#pragma once

#include "Color.h"
#include "Oklab.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How readable one color is on another: the WCAG 2.x contrast ratio with its levels, and the APCA
// lightness contrast. Every channel is 0..255.

// Relative luminance as WCAG 2.x defines it: 0 for black, 1 for white.
double RelativeLuminance(const TColorChannels &color);

// (lighter + 0.05) / (darker + 0.05) of the two luminances: 1 to 21, the same either way round.
double ContrastRatio(const TColorChannels &a, const TColorChannels &b);

// The ratio in hundredths, cut, never rounded up. The figure shown and every verdict read this
// one number, so that "4.49:1" never passes a level of 4.5.
int ContrastHundredths(double ratio);

// "4.54:1", as the one-line report writes it in every language.
std::string ContrastRatioText(int hundredths);

// Marks the names the window translates, for Qt's translation tools; the same as Qt's own. Their
// translation context is "Contrast", core's own, whichever window shows them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// A success criterion of WCAG 2.x by its minimum ratio, in hundredths.
struct TWcagLevel
{
    std::string_view Name;      // as the window shows it, translated: "AA normal text"
    std::string_view ShortName; // as the one-line report writes it: "AA"
    int MinimumHundredths;
};

// In the order the report lists them. Large text is 24 px, or 18.66 px bold; non-text covers the
// parts of controls and graphics (SC 1.4.11).
inline constexpr std::array<TWcagLevel, 5> WcagLevels {{
    {QT_TRANSLATE_NOOP("Contrast", "AA normal text"), "AA", 450},
    {QT_TRANSLATE_NOOP("Contrast", "AAA normal text"), "AAA", 700},
    {QT_TRANSLATE_NOOP("Contrast", "AA large text"), "AA large", 300},
    {QT_TRANSLATE_NOOP("Contrast", "AAA large text"), "AAA large", 450},
    {QT_TRANSLATE_NOOP("Contrast", "Non-text"), "non-text", 300},
}};

// APCA lightness contrast Lc of text on a background, by APCA-W3 0.0.98G-4g: positive for dark
// text on a light background, negative for light text on a dark one, 0 when too close to tell.
double ApcaContrast(const TColorChannels &text, const TColorChannels &background);

// Lc in tenths, rounded: the figure shown and the one-line report's read this one number.
int ApcaTenths(double lc);

// "Lc 71.6", "Lc -68.5": signed, one decimal, as the one-line report writes it.
std::string ApcaText(double lc);

// Black or white, whichever contrasts more with the color: at least 4.58:1 (the square root of
// 21) on any color, so a mark in it reads on that color whatever the window's scheme.
TColorChannels BestContrastOn(const TColorChannels &color);

// "#767676 on #FFFFFF: 4.54:1, AA pass, AAA fail, AA large pass, AAA large pass, non-text pass;
// APCA Lc 71.6"
std::string ContrastReport(const TColorChannels &text, const TColorChannels &background);

// The colors of one color's Oklch hue and chroma at every Oklab lightness, the chroma lowered
// where the color would leave sRGB, each rounded to 8 bits. From black to white, each distinct
// color once.
class TLightnessLine
{
public:
    explicit TLightnessLine(const TColorChannels &color);

    const TColorChannels &Color() const { return FColor; }

    // The line's color at lightness 0..1 (black at 0, white at 1).
    TColorChannels At(double lightness) const;

    // Of the line's colors, the one nearest in Oklab to the line's own color whose contrast with
    // `other` reaches `minimumHundredths`; nothing when none of them does.
    std::optional<TColorChannels> NearestPassing(const TColorChannels &other,
                                                 int minimumHundredths) const;

private:
    struct TStop
    {
        TColorChannels Color;
        double Luminance;
        double SquaredDistance; // in Oklab, to the line's own color
    };

    void Subdivide(double from, const TColorChannels &fromColor, double to,
                   const TColorChannels &toColor);

    TColorChannels FColor;
    TTriple FLab;
    double FChroma;
    TOklabHue FHue;
    std::vector<TStop> FStops;
};
