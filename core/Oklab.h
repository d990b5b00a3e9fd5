#pragma once

#include <array>

// Three components of one color in some color space.
using TTriple = std::array<double, 3>;

// Gamma-encoded sRGB red, green and blue, each 0..1, to CIE XYZ relative to D65, white's Y being 1.
TTriple SrgbToXyz(const TTriple &srgb);

// CIE XYZ (D65) to Oklab L, a, b: a matrix, a cube root, a matrix.
TTriple XyzToOklab(const TTriple &xyz);

// Oklab to its polar form: L, chroma C and hue H in degrees, 0 <= H < 360.
TTriple OklabToOklch(const TTriple &lab);
