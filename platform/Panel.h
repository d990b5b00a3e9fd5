#pragma once

#include "ClickTracker.h"
#include "Events.h"
#include "SystemColors.h"

#include <QFrame>

// A raised panel filled with Color, a packed color or a system color. Setting the color it
// already has does nothing. OnClick: a left-button press and release inside the panel.
class TPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE setColor)

public:
    explicit TPanel(QWidget *parent = nullptr);

    TColor Color() const { return m_color; }
    void setColor(TColor color);

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TColor m_color = clBtnFace;
    TClickTracker m_click;
};
