#include "CurrentColor.h"

#include <QScopeGuard>

TColorChannels TCurrentColor::Normalized(const TColorChannels &channels) const
{
    // A channel typed or pasted outside 0..255 is cut to its low 8 bits, as the picker would do;
    // otherwise a longer code would reach the triplet box, which reads it pair by pair and jumps
    // to an unrelated color.
    const TColorChannels low = {channels.Red & 0xFF, channels.Green & 0xFF, channels.Blue & 0xFF};
    return FSafeColors ? SafeChannels(low) : low;
}

void TCurrentColor::Set(const TColorChannels &channels, QObject *origin)
{
    const TColorChannels normalized = Normalized(channels);
    if (FFollowing) {
        if (normalized != FChannels) {
            FChannels = normalized;
            FChangedWhileFollowing = true;
        }
        return;
    }
    FChannels = normalized;
    FFollowing = true;
    const auto followed = qScopeGuard([this] { FFollowing = false; });
    do {
        FChangedWhileFollowing = false;
        emit Changed(origin);
    } while (FChangedWhileFollowing);
}

void TCurrentColor::SetSafeColors(bool on, QObject *origin)
{
    FSafeColors = on;
    Set(FChannels, origin);
}
