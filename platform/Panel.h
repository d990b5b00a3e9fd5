#pragma once

#include "ClickTracker.h"
#include "SystemColors.h"

#include <QFrame>

// A raised panel filled with Color, a packed color or a system color. Setting the color it
// already has does nothing. OnClick: a left-button press and release inside the panel.
class TPanel : public TClickable<QFrame>
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE setColor)

public:
    explicit TPanel(QWidget *parent = nullptr);

    TColor Color() const { return m_color; }
    void setColor(TColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor m_color = clBtnFace;
};
