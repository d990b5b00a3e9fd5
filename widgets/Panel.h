#pragma once

#include "ClickTracker.h"
#include "SystemColors.h"

#include <QFrame>
#include <QPointer>

// A raised panel filled with Color, a packed color or a system color. Setting the color it
// already has does nothing. OnClick: a left-button press and release inside the panel.
// Accessibility clients hear each change of the color (the panel's description is its code), and
// of whether the panel's drop-down, a control the panel shows and hides, is shown.
class TPanel : public TClickable<QFrame>
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE setColor)

public:
    explicit TPanel(QWidget *parent = nullptr);

    TColor Color() const { return m_color; }
    void setColor(TColor color);
    QWidget *DropDown() const { return m_dropDown; }
    void setDropDown(QWidget *dropDown);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TColor m_color = clBtnFace;
    QPointer<QWidget> m_dropDown;
};
