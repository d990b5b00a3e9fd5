#pragma once

#include "../Processes.h"

#include <QPaintEvent>
#include <QWidget>

// A widget of class Base that, once it has painted itself for the first time, reports the start-up
// with its window's size and ends the process (see Processes.h).
template <class Base>
class TFirstPaintReport : public Base
{
public:
    const char *Launch = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Base::paintEvent(event);
        ReportStartupAndExit(Launch, this->window()->width(), this->window()->height());
    }
};
