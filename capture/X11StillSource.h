#pragma once

#include "CaptureSource.h"

// One still of each monitor read from the X server, through the live capture's own reads: fails
// at once where the screen is read over stills only (Wayland, Xwayland among it).
class TX11StillSource final : public TCaptureSource
{
public:
    QString Name() const override { return QStringLiteral("the X11 screen"); }
    std::unique_ptr<TCaptureRequest> Request(std::chrono::milliseconds timeout) override;
};

// Whether the screen is read over stills: under Wayland a client can read neither the screen nor
// the pointer live, also through Xwayland (where grabs come out black).
bool ScreenReadAsStills();
