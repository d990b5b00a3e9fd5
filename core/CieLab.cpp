#include "CieLab.h"

#include "Oklab.h"

namespace {
// A white point's XYZ, Y being 1, from its chromaticity x, y.
constexpr TTriple WhiteOf(double x, double y)
{
    return {x / y, 1, (1 - x - y) / y};
}

constexpr TTriple D50 = WhiteOf(0.3457, 0.3585);
constexpr TTriple D65 = WhiteOf(0.3127, 0.3290);

// The CIE's exact ratios for the linear segment near black.
constexpr double Epsilon = 216.0 / 24389;
constexpr double Kappa = 24389.0 / 27;

// XYZ to the Bradford cone responses, in which a change of white is a scaling of each.
constexpr TMatrix Bradford {{
    {0.8951, 0.2664, -0.1614},
    {-0.7502, 1.7135, 0.0367},
    {0.0389, -0.0685, 1.0296},
}};

constexpr TMatrix BradfordAdaptation(const TTriple &from, const TTriple &to)
{
    const TTriple fromCones = Multiply(Bradford, from);
    const TTriple toCones = Multiply(Bradford, to);
    TMatrix scaling {};
    for (std::size_t cone = 0; cone < 3; ++cone)
        scaling[cone][cone] = toCones[cone] / fromCones[cone];
    return Product(Inverse(Bradford), Product(scaling, Bradford));
}

constexpr TMatrix D50ToD65 = BradfordAdaptation(D50, D65);

// The inverse of Lab's companding of X/Xn and Z/Zn: a cube, or a line near black.
double Uncompanded(double f)
{
    const double cube = f * f * f;
    return cube > Epsilon ? cube : (116 * f - 16) / Kappa;
}

TTriple LabToXyzD50(const TTriple &lab)
{
    const auto [lightness, a, b] = lab;
    const double fy = (lightness + 16) / 116;
    const double y = lightness > Kappa * Epsilon ? fy * fy * fy : lightness / Kappa;
    return {Uncompanded(fy + a / 500) * D50[0], y, Uncompanded(fy - b / 200) * D50[2]};
}
} // namespace

TColorChannels CieLabToSrgb(const TTriple &lab)
{
    return ColorOfLinearSrgb(XyzToLinearSrgb(Multiply(D50ToD65, LabToXyzD50(lab))));
}
