#include "Oklab.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Linear sRGB to XYZ in the exact rational form the CSS color module gives.
constexpr TMatrix LinearSrgbToXyz {{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};

// XYZ to cone responses (M1) and their cube roots to L, a, b (M2): the Oklab author's matrices as
// the CSS color module gives them, refitted to double precision and to the D65 white above, so that
// CSS reads our oklch() as the color we mean.
constexpr TMatrix XyzToLms {{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
constexpr TMatrix LmsRootsToLab {{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
constexpr TMatrix XyzToLinearSrgbMatrix = Inverse(LinearSrgbToXyz);
constexpr TMatrix LabToLmsRoots = Inverse(LmsRootsToLab);
constexpr TMatrix LmsToLinearSrgb = Product(XyzToLinearSrgbMatrix, Inverse(XyzToLms));

// The linear light halfway between neighbouring 8-bit levels, where rounding to 8 bits goes from
// one to the next.
const std::array<double, 255> &LevelBoundaries()
{
    static const std::array<double, 255> boundaries = [] {
        std::array<double, 255> made {};
        for (std::size_t level = 0; level < made.size(); ++level)
            made[level] = LinearLight((level + 0.5) / 255.0);
        return made;
    }();
    return boundaries;
}
} // namespace

double LinearLight(double component)
{
    return component <= 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

double LinearLightOfLevel(TChannel level)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> made {};
        for (std::size_t index = 0; index < made.size(); ++index)
            made[index] = LinearLight(index / 255.0);
        return made;
    }();
    return table[static_cast<std::size_t>(level)];
}

TChannel LevelOfLinearLight(double linear)
{
    const auto &between = LevelBoundaries();
    return static_cast<TChannel>(std::upper_bound(between.begin(), between.end(), linear)
                                 - between.begin());
}

TColorChannels ColorOfLinearSrgb(const TTriple &linear)
{
    return {LevelOfLinearLight(linear[0]), LevelOfLinearLight(linear[1]),
            LevelOfLinearLight(linear[2])};
}

TTriple SrgbToXyz(const TTriple &srgb)
{
    return Multiply(LinearSrgbToXyz,
                    {LinearLight(srgb[0]), LinearLight(srgb[1]), LinearLight(srgb[2])});
}

TTriple XyzToLinearSrgb(const TTriple &xyz)
{
    return Multiply(XyzToLinearSrgbMatrix, xyz);
}

TTriple XyzToOklab(const TTriple &xyz)
{
    const TTriple lms = Multiply(XyzToLms, xyz);
    return Multiply(LmsRootsToLab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
}

TTriple Oklab(const TColorChannels &color)
{
    return XyzToOklab(Multiply(LinearSrgbToXyz,
                               {LinearLightOfLevel(color.Red), LinearLightOfLevel(color.Green),
                                LinearLightOfLevel(color.Blue)}));
}

// The cube roots of the cone responses are the lightness plus the chroma times K, one K per cone:
// their cubes, mixed by the rows of LmsToLinearSrgb (whose sums are 1), expand into the cubic.
TOklabHue::TOklabHue(double unitA, double unitB)
{
    const TTriple k = Multiply(LabToLmsRoots, {0, unitA, unitB});
    for (std::size_t component = 0; component < 3; ++component) {
        for (std::size_t cone = 0; cone < 3; ++cone) {
            const double weight = LmsToLinearSrgb[component][cone];
            P[component] += weight * k[cone];
            Q[component] += weight * k[cone] * k[cone];
            R[component] += weight * k[cone] * k[cone] * k[cone];
        }
    }
}

TTriple TOklabHue::LinearSrgb(double lightness, double chroma) const
{
    const double l2 = lightness * lightness;
    TTriple linear;
    for (std::size_t component = 0; component < 3; ++component)
        linear[component] = l2 * lightness
            + chroma
                * (3 * l2 * P[component]
                   + chroma * (3 * lightness * Q[component] + chroma * R[component]));
    return linear;
}

double TOklabHue::ChromaInSrgb(double lightness, double chroma) const
{
    // How far the color is outside sRGB, by its worst component: negative inside. Rounding in
    // the matrices leaves the edges of sRGB a little blurred, hence the slack.
    const auto outside = [&](double c) {
        constexpr double Slack = 1e-12;
        const TTriple linear = LinearSrgb(lightness, c);
        double worst = -1;
        for (double component : linear)
            worst = std::max({worst, component - 1, -component});
        return worst - Slack;
    };
    double high = chroma;
    double highOutside = outside(high);
    if (highOutside <= 0)
        return chroma;
    // Regula falsi, Illinois variant: the gray at chroma 0 is inside, so the edge is bracketed;
    // a few steps reach it where halving would take twenty.
    double low = 0;
    double lowOutside = outside(low);
    int side = 0;
    while (high - low > 1e-9) {
        const double c = (low * highOutside - high * lowOutside) / (highOutside - lowOutside);
        const double cOutside = outside(c);
        if (cOutside > 0) {
            high = c;
            highOutside = cOutside;
            if (side == -1)
                lowOutside /= 2;
            side = -1;
        } else {
            low = c;
            lowOutside = cOutside;
            if (side == 1)
                highOutside /= 2;
            side = 1;
            if (cOutside > -1e-12)
                break;
        }
    }
    return low;
}

TTriple OklabToOklch(const TTriple &lab)
{
    double hue = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi;
    if (hue < 0)
        hue += 360;
    return {lab[0], std::hypot(lab[1], lab[2]), hue};
}
