#pragma once

#include "StillCaptureInSession.h"

// In a session whose own desktop portal gives the screenshot where the compositor gives none, and
// whose color picker takes a click where the portal's screenshots fail too.
class TestStillCaptureWithPortal : public TestStillCaptureInSession
{
    Q_OBJECT

protected:
    // Makes the desktop's screenshots fail, or work again.
    virtual bool RefuseScreenshots(bool refused) = 0;
    // What the desktop asks, if anything, once a refused screenshot is requested.
    virtual void AnswerRefusal() { }
    // Why the capture failed when its picker is cancelled.
    virtual QString CancelledReason() const { return "the desktop refused the request"; }

private slots:
    void desktopPickerFallback_data();
    void desktopPickerFallback();
};
