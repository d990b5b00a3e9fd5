#pragma once

#include "CaptureSource.h"

// The screen copy of wlroots compositors (sway, Hyprland, river, labwc, Wayfire, niri), through a
// Wayland connection of the program's own: every output at once, without the pointer, into
// shared memory and from there straight into the stills; nothing is written to disk. Fails at
// once where the compositor offers no screen copy or names its outputs otherwise than Qt's
// screens, and when the compositor fails a copy, goes away or does not answer in time.
class TScreencopySource final : public TCaptureSource
{
public:
    QString Name() const override { return QStringLiteral("the compositor's screen copy"); }
    std::unique_ptr<TCaptureRequest> Request(std::chrono::milliseconds timeout) override;
};
