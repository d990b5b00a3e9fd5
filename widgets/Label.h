#pragma once

#include <QLabel>

// A label that takes the mouse clicks made on it, so a click on a label inside a clickable panel
// does not reach the panel.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
