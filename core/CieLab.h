#pragma once

#include "Color.h"
#include "Matrix.h"

// CIE L*a*b* relative to D50, as print work and swatch files hold it (L 0..100, a and b about
// -128..127), to the nearest 8-bit sRGB color: to XYZ, adapted to sRGB's D65 white by the Bradford
// transform, to linear-light sRGB, each component clamped to 0..1, encoded and rounded. The whites
// are those of CSS's lab(), so that both read a Lab color as the same sRGB color.
TColorChannels CieLabToSrgb(const TTriple &lab);
