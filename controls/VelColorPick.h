#pragma once

#include "Color.h"

// Web-safe rounding of one channel to 0, 51, 102, 153, 204 or 255. The constant is 26, not 25:
// each boundary lies one below the midpoint, so 25 goes up to 51. Not clamped outside 0..255.
TChannel SafeChannel(TChannel value);
