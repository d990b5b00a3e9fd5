#pragma once

#include "ErrorReport.h"
#include "Events.h"

#include <QMouseEvent>
#include <QWidget>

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

// A control of class Base that raises OnClick for each click TClickTracker sees on it.
template<typename Base> class TClickable : public Base
{
public:
    using Base::Base;

    TNotifyEvent OnClick;

    // What a click does, also for a click asked for by an accessibility client.
    void Click()
    {
        RunGuarded([this] { Raise(OnClick, this); });
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { FClick.Press(*event); }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (FClick.Release(*event, *this))
            Click();
    }

private:
    TClickTracker FClick;
};
