#pragma once

#include "CaptureSource.h"

// The desktop portal's Screenshot: one image of the whole desktop, cut here into the screens'
// parts at their device resolutions.
class TPortalScreenshotSource final : public TCaptureSource
{
public:
    QString Name() const override { return QStringLiteral("the portal's Screenshot"); }
    std::unique_ptr<TCaptureRequest> Request(std::chrono::milliseconds timeout) override;
};

// The desktop portal's PickColor: the desktop's own picker, one color and no picture.
class TPortalPickColorSource final : public TCaptureSource
{
public:
    QString Name() const override { return QStringLiteral("the portal's PickColor"); }
    bool GivesStills() const override { return false; }
    std::unique_ptr<TCaptureRequest> Request(std::chrono::milliseconds timeout) override;
};
