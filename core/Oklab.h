#pragma once

#include "Color.h"
#include "Matrix.h"

// One gamma-encoded sRGB component, 0..1, to linear light, as the sRGB standard decodes it.
double LinearLight(double component);

// The same for an 8-bit level 0..255, from a table.
double LinearLightOfLevel(TChannel level);

// A linear-light component, clamped to 0..1, encoded and rounded to the nearest 8-bit level.
TChannel LevelOfLinearLight(double linear);

// The same for the three components of a linear-light sRGB color.
TColorChannels ColorOfLinearSrgb(const TTriple &linear);

// Gamma-encoded sRGB red, green and blue, each 0..1, to CIE XYZ relative to D65, white's Y being 1.
TTriple SrgbToXyz(const TTriple &srgb);

// CIE XYZ relative to D65 to linear-light sRGB; components outside 0..1 are outside sRGB.
TTriple XyzToLinearSrgb(const TTriple &xyz);

// CIE XYZ (D65) to Oklab L, a, b: a matrix, a cube root, a matrix.
TTriple XyzToOklab(const TTriple &xyz);

// An 8-bit sRGB color (every channel 0..255) to Oklab.
TTriple Oklab(const TColorChannels &color);

// The colors of one Oklab hue by lightness and chroma, in linear-light sRGB. For a fixed hue each
// component is a cubic in chroma, so its coefficients are worked out once.
class TOklabHue
{
public:
    // The hue as a unit vector in the a, b plane.
    TOklabHue(double unitA, double unitB);

    // Components outside 0..1 mean the color is outside sRGB.
    TTriple LinearSrgb(double lightness, double chroma) const;

    // The largest chroma up to `chroma` whose color at this lightness is in sRGB, within 1e-7.
    // Lightness 0..1: its gray is in sRGB.
    double ChromaInSrgb(double lightness, double chroma) const;

private:
    // Component = lightness^3 + 3 lightness^2 P chroma + 3 lightness Q chroma^2 + R chroma^3.
    TTriple P {}, Q {}, R {};
};

// Oklab to its polar form: L, chroma C and hue H in degrees, 0 <= H < 360.
TTriple OklabToOklch(const TTriple &lab);
