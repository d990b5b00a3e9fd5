#pragma once

#include "ClickTracker.h"
#include "Events.h"

#include <QWidget>

#include <functional>

class QPainter;

// A plain surface whose owner draws on it from OnPaint; with no handler it shows the parent's
// background. Tag is free for the owner's own state.
class TPaintBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)

public:
    using TPaintEvent = std::function<void(QObject *Sender, QPainter &Canvas)>;

    explicit TPaintBox(QWidget *parent = nullptr);

    int Tag = 0;
    TPaintEvent OnPaint;
    // Left button pressed and released inside the box.
    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TClickTracker FClick;
};
