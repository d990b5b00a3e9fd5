#include "Oklab.h"

#include <cmath>
#include <numbers>

namespace {
using TMatrix = std::array<TTriple, 3>;

TTriple Multiply(const TMatrix &matrix, const TTriple &vector)
{
    TTriple product {};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            product[row] += matrix[row][column] * vector[column];
    return product;
}

double LinearLight(double component)
{
    return component <= 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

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
} // namespace

TTriple SrgbToXyz(const TTriple &srgb)
{
    return Multiply(LinearSrgbToXyz,
                    {LinearLight(srgb[0]), LinearLight(srgb[1]), LinearLight(srgb[2])});
}

TTriple XyzToOklab(const TTriple &xyz)
{
    const TTriple lms = Multiply(XyzToLms, xyz);
    return Multiply(LmsRootsToLab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
}

TTriple OklabToOklch(const TTriple &lab)
{
    double hue = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi;
    if (hue < 0)
        hue += 360;
    return {lab[0], std::hypot(lab[1], lab[2]), hue};
}
