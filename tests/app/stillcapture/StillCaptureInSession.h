#pragma once

#include "StillCaptureTest.h"

#include <memory>

// In a real headless Wayland session, whose input client gives the pointer and the keys: the
// screenshot shows windows filling every monitor with the pattern.
class TestStillCaptureInSession : public TestStillCapture
{
    Q_OBJECT

protected:
    void PrepareScreen() override;
    // The color the desktop shows at a device pixel of a monitor, or 0 where it cannot be read.
    virtual QRgb ShownAt(int monitor, const QPoint &device) = 0;
    // The first click of a new pointer may be lost: one on the empty desktop.
    virtual bool FirstClick() { return Input.MoveTo(0, QPoint(5, 5)) && Input.Click(); }
    void ClearScreen() override { Fills.clear(); }

    const QPoint Probe {40, 30}; // a device pixel where the windows' pattern shows

private slots:
    void initTestCase();
    void cleanup();

private:
    QList<std::shared_ptr<TPatternWindow>> Fills;
};
