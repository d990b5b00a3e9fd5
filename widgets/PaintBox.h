#pragma once

#include "ClickTracker.h"

#include <QWidget>

#include <functional>

class QPainter;

// A plain surface whose owner draws on it from OnPaint; with no handler it shows the parent's
// background. OnClick: the left button pressed and released inside the box. Tag is free for the
// owner's own state. A box given a focus policy shows the focus with the classic dotted frame,
// opens its context menu with Shift+F10 as with the menu key, and is clicked by Return or Space.
class TPaintBox : public TClickable<QWidget>
{
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)

public:
    using TPaintEvent = std::function<void(QObject *Sender, QPainter &Canvas)>;

    explicit TPaintBox(QWidget *parent = nullptr);

    int Tag = 0;
    TPaintEvent OnPaint;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
