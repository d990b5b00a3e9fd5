#include "SpinButton.h"

#include "ErrorReport.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

TSpinButton::TSpinButton(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(RepeatInterval);
        if (m_pointerOnPressed)
            Click();
    });
}

TSpinButton::Half TSpinButton::HalfAt(QPoint position) const
{
    if (!rect().contains(position))
        return Half::None;
    return position.y() < height() / 2 ? Half::Up : Half::Down;
}

QRect TSpinButton::HalfRect(Half half) const
{
    const int middle = height() / 2;
    return half == Half::Up ? QRect(0, 0, width(), middle)
                            : QRect(0, middle, width(), height() - middle);
}

void TSpinButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (Half half : {Half::Up, Half::Down}) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = HalfRect(half);
        option.state |= (m_pressed == half && m_pointerOnPressed) ? QStyle::State_Sunken
                                                                  : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
        // A small triangle in the buttons' text color, like the arrows of a spin box.
        const QRect r = option.rect;
        const int cx = r.center().x() + (r.width() % 2 == 0 ? 1 : 0);
        const int cy = r.center().y();
        const QPolygon arrow = half == Half::Up
            ? QPolygon({QPoint(cx - 3, cy + 2), QPoint(cx + 3, cy + 2), QPoint(cx, cy - 1)})
            : QPolygon({QPoint(cx - 3, cy - 1), QPoint(cx + 3, cy - 1), QPoint(cx, cy + 2)});
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.setBrush(palette().color(QPalette::ButtonText));
        painter.drawPolygon(arrow);
    }
}

void TSpinButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = HalfAt(event->position().toPoint());
    m_pointerOnPressed = m_pressed != Half::None;
    if (!m_pointerOnPressed)
        return;
    TakeFocusForPress();
    m_repeat.start(InitialRepeatDelay);
    update();
}

void TSpinButton::mouseMoveEvent(QMouseEvent *event)
{
    const bool onPressed
        = m_pressed != Half::None && HalfAt(event->position().toPoint()) == m_pressed;
    if (onPressed != m_pointerOnPressed) {
        m_pointerOnPressed = onPressed;
        update();
    }
}

void TSpinButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed == Half::None)
        return;
    const bool click = HalfAt(event->position().toPoint()) == m_pressed;
    if (click)
        Click();
    Release();
}

void TSpinButton::ClickUp()
{
    ClickOnce(Half::Up);
}

void TSpinButton::ClickDown()
{
    ClickOnce(Half::Down);
}

void TSpinButton::TakeFocusForPress()
{
    if (FocusControl && !FocusControl->hasFocus())
        FocusControl->setFocus(Qt::MouseFocusReason);
}

bool TSpinButton::RaiseClick(Half half)
{
    return RunGuarded([this, half] { Raise(half == Half::Up ? OnUpClick : OnDownClick, this); });
}

void TSpinButton::ClickOnce(Half half)
{
    if (m_pressed != Half::None)
        return;
    TakeFocusForPress();
    RaiseClick(half);
}

void TSpinButton::Click()
{
    // The repeat waits while the handler runs; an error ends the press, so no error box repeats.
    m_repeat.stop();
    const bool ok = RaiseClick(m_pressed);
    if (!ok)
        Release();
    else if (m_pressed != Half::None)
        m_repeat.start();
}

void TSpinButton::Release()
{
    m_repeat.stop();
    m_pressed = Half::None;
    m_pointerOnPressed = false;
    update();
}
