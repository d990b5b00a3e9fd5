#include "VelColorPick.h"

TChannel SafeChannel(TChannel value)
{
    // 64-bit so that values near the top of the range do not overflow when 26 is added.
    return static_cast<TChannel>((static_cast<std::int64_t>(value) + 26) / 51 * 51);
}
