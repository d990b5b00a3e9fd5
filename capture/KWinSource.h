#pragma once

#include "CaptureSource.h"

// KWin's own screenshot of each screen (TKWinScreenShot): fails at once where KWin is not the
// compositor or does not grant it.
class TKWinSource final : public TCaptureSource
{
public:
    QString Name() const override { return QStringLiteral("KWin's ScreenShot2"); }
    std::unique_ptr<TCaptureRequest> Request(std::chrono::milliseconds timeout) override;
};
