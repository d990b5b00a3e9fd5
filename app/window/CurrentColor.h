#pragma once

#include "Color.h"

#include <QObject>

// The window's one current color, which every view shows. Whoever changes it names itself as the
// origin; the views follow through Changed, in the order they connected, before Set returns.
// Channels are kept to their low 8 bits, and to web-safe levels while web-safe mode is on, so
// what a view writes back while it follows is the color it was given and changes nothing.
class TCurrentColor : public QObject
{
    Q_OBJECT

public:
    explicit TCurrentColor(QObject *parent = nullptr) : QObject(parent) { }

    TChannel CurRed() const { return FChannels.Red; }
    TChannel CurGreen() const { return FChannels.Green; }
    TChannel CurBlue() const { return FChannels.Blue; }
    const TColorChannels &Channels() const { return FChannels; }
    bool SafeColors() const { return FSafeColors; }

    // Every view follows, also when the color stays as it was: a view left with a text of its
    // own (an unfinished number) shows the color again. A view that sets the color while it
    // follows changes only the channels; when they differ, the views follow once more after.
    void Set(const TColorChannels &channels, QObject *origin);
    // Turns web-safe mode on or off; the color moves to its web-safe neighbour when it comes on.
    void SetSafeColors(bool on, QObject *origin);

signals:
    void Changed(QObject *origin);

private:
    TColorChannels Normalized(const TColorChannels &channels) const;

    TColorChannels FChannels;
    bool FSafeColors = false;
    bool FFollowing = false; // the views are following a change
    bool FChangedWhileFollowing = false;
};
