#pragma once

#include "Events.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

// An up and a down arrow button, one above the other. A click on a half raises its event; holding
// the mouse button repeats the click after 400 ms, then every 100 ms, until release. It never takes
// the keyboard focus; a press gives the focus to FocusControl, if one is set.
class TSpinButton : public QWidget
{
    Q_OBJECT

public:
    explicit TSpinButton(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {15, 18}; }

    // As a click on the upper or the lower half (an accessibility client's Increase and
    // Decrease); ignored while the mouse holds a half down.
    void ClickUp();
    void ClickDown();

    // The upper and the lower half, in the control's coordinates.
    QRect UpRect() const { return HalfRect(Half::Up); }
    QRect DownRect() const { return HalfRect(Half::Down); }
    // Whether a held half is repeating its click: until release, or a click that fails.
    bool Repeating() const { return m_repeat.isActive(); }

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;
    QPointer<QWidget> FocusControl;

    static constexpr int InitialRepeatDelay = 400;
    static constexpr int RepeatInterval = 100;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Half { None, Up, Down };

    Half HalfAt(QPoint position) const;
    QRect HalfRect(Half half) const;
    void TakeFocusForPress();
    bool RaiseClick(Half half);
    void ClickOnce(Half half);
    void Click();
    void Release();

    Half m_pressed = Half::None;
    bool m_pointerOnPressed = false;
    QTimer m_repeat;
};
