#include "Contrast.h"

#include "Oklab.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Neighbours along a line: one channel one step apart, so no color can lie between them.
bool Adjacent(const TColorChannels &a, const TColorChannels &b)
{
    return std::abs(a.Red - b.Red) + std::abs(a.Green - b.Green) + std::abs(a.Blue - b.Blue) <= 1;
}

double RatioOfLuminances(double a, double b)
{
    const auto [darker, lighter] = std::minmax(a, b);
    return (lighter + 0.05) / (darker + 0.05);
}

// APCA-W3 0.0.98G-4g, with the constants published with it.
namespace apca {
constexpr double MainTrc = 2.4;
constexpr double RedCoefficient = 0.2126729;
constexpr double GreenCoefficient = 0.7151522;
constexpr double BlueCoefficient = 0.0721750;
constexpr double NormalBackground = 0.56;
constexpr double NormalText = 0.57;
constexpr double ReverseText = 0.62;
constexpr double ReverseBackground = 0.65;
constexpr double BlackThreshold = 0.022;
constexpr double BlackClamp = 1.414;
constexpr double Scale = 1.14;
constexpr double LowOffset = 0.027;
constexpr double LowClip = 0.1;
constexpr double DeltaYMinimum = 0.0005;

// The screen luminance APCA estimates, by a plain power curve, with its soft clamp near black.
double Luminance(const TColorChannels &color)
{
    const double y = RedCoefficient * std::pow(color.Red / 255.0, MainTrc)
        + GreenCoefficient * std::pow(color.Green / 255.0, MainTrc)
        + BlueCoefficient * std::pow(color.Blue / 255.0, MainTrc);
    return y >= BlackThreshold ? y : y + std::pow(BlackThreshold - y, BlackClamp);
}
} // namespace apca
} // namespace

double RelativeLuminance(const TColorChannels &color)
{
    return 0.2126 * LinearLightOfLevel(color.Red) + 0.7152 * LinearLightOfLevel(color.Green)
        + 0.0722 * LinearLightOfLevel(color.Blue);
}

double ContrastRatio(const TColorChannels &a, const TColorChannels &b)
{
    return RatioOfLuminances(RelativeLuminance(a), RelativeLuminance(b));
}

int ContrastHundredths(double ratio)
{
    return static_cast<int>(std::floor(ratio * 100));
}

std::string ContrastRatioText(int hundredths)
{
    std::string cents = std::to_string(hundredths % 100);
    if (cents.size() < 2)
        cents.insert(0, "0");
    return std::to_string(hundredths / 100) + "." + cents + ":1";
}

double ApcaContrast(const TColorChannels &text, const TColorChannels &background)
{
    using namespace apca;
    const double textY = Luminance(text);
    const double backgroundY = Luminance(background);
    if (std::abs(backgroundY - textY) < DeltaYMinimum)
        return 0;
    if (backgroundY > textY) {
        const double contrast
            = (std::pow(backgroundY, NormalBackground) - std::pow(textY, NormalText)) * Scale;
        return contrast < LowClip ? 0 : (contrast - LowOffset) * 100;
    }
    const double contrast
        = (std::pow(backgroundY, ReverseBackground) - std::pow(textY, ReverseText)) * Scale;
    return contrast > -LowClip ? 0 : (contrast + LowOffset) * 100;
}

int ApcaTenths(double lc)
{
    return static_cast<int>(std::lround(lc * 10));
}

std::string ApcaText(double lc)
{
    const int tenths = ApcaTenths(lc);
    const int magnitude = std::abs(tenths);
    return std::string("Lc ") + (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "."
        + std::to_string(magnitude % 10);
}

TColorChannels BestContrastOn(const TColorChannels &color)
{
    const TColorChannels black {0, 0, 0};
    const TColorChannels white {255, 255, 255};
    return ContrastRatio(black, color) >= ContrastRatio(white, color) ? black : white;
}

std::string ContrastReport(const TColorChannels &text, const TColorChannels &background)
{
    const int hundredths = ContrastHundredths(ContrastRatio(text, background));
    std::string report
        = ColorCode(text) + " on " + ColorCode(background) + ": " + ContrastRatioText(hundredths);
    for (const TWcagLevel &level : WcagLevels) {
        report += ", " + std::string(level.ShortName);
        report += hundredths >= level.MinimumHundredths ? " pass" : " fail";
    }
    return report + "; APCA " + ApcaText(ApcaContrast(text, background));
}

namespace {
TOklabHue HueOf(const TTriple &lab)
{
    const double chroma = std::hypot(lab[1], lab[2]);
    return chroma > 0 ? TOklabHue(lab[1] / chroma, lab[2] / chroma) : TOklabHue(1, 0);
}
} // namespace

TLightnessLine::TLightnessLine(const TColorChannels &color)
    : FColor(color), FLab(Oklab(color)), FChroma(std::hypot(FLab[1], FLab[2])), FHue(HueOf(FLab))
{

    const TColorChannels black {0, 0, 0};
    const TColorChannels white {255, 255, 255};
    FStops.push_back({black, 0, 0});
    Subdivide(0, black, 1, white);
    for (TStop &stop : FStops) {
        stop.Luminance = RelativeLuminance(stop.Color);
        const TTriple stopLab = Oklab(stop.Color);
        stop.SquaredDistance = 0;
        for (std::size_t axis = 0; axis < 3; ++axis)
            stop.SquaredDistance += (stopLab[axis] - FLab[axis]) * (stopLab[axis] - FLab[axis]);
    }
}

TColorChannels TLightnessLine::At(double lightness) const
{
    if (lightness <= 0)
        return {0, 0, 0};
    if (lightness >= 1)
        return {255, 255, 255};
    return ColorOfLinearSrgb(FHue.LinearSrgb(lightness, FHue.ChromaInSrgb(lightness, FChroma)));
}

// Adds the distinct colors of (from, to] in order, halving the span until its two ends are the
// same color or neighbours.
void TLightnessLine::Subdivide(double from, const TColorChannels &fromColor, double to,
                               const TColorChannels &toColor)
{
    if (fromColor == toColor || Adjacent(fromColor, toColor) || to - from < 1e-9) {
        if (!(toColor == FStops.back().Color))
            FStops.push_back({toColor, 0, 0});
        return;
    }
    const double middle = (from + to) / 2;
    const TColorChannels middleColor = At(middle);
    Subdivide(from, fromColor, middle, middleColor);
    Subdivide(middle, middleColor, to, toColor);
}

std::optional<TColorChannels> TLightnessLine::NearestPassing(const TColorChannels &other,
                                                             int minimumHundredths) const
{
    const double otherLuminance = RelativeLuminance(other);
    const TStop *nearest = nullptr;
    for (const TStop &stop : FStops) {
        if (ContrastHundredths(RatioOfLuminances(stop.Luminance, otherLuminance))
            < minimumHundredths)
            continue;
        if (!nearest || stop.SquaredDistance < nearest->SquaredDistance)
            nearest = &stop;
    }
    if (!nearest)
        return std::nullopt;
    return nearest->Color;
}
