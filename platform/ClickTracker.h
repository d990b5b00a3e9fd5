#pragma once

class QMouseEvent;
class QWidget;

// Tells a click (the left button pressed, then released inside the control) from other presses.
// The press grabs the mouse, so a release outside the control still arrives: it is no click.
class TClickTracker
{
public:
    void Press(const QMouseEvent &event);
    // True when this release completes a click on control.
    bool Release(const QMouseEvent &event, const QWidget &control);

private:
    bool FLeftPressed = false;
};
