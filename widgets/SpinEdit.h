#pragma once

#include "Edit.h"

class TSpinButton;

// A numeric edit with its own arrows. Its text is free: Value reads it as a decimal integer, not
// clamped (0..999 can be typed into a 0..255 editor), and reads MinValue when it does not convert;
// writing Value clamps and writes the digits. The arrows and the Up and Down keys add or subtract
// Increment through that write. The control's own key filter beeps at anything but digits, signs,
// the decimal separator and control characters other than Enter. When the focus leaves, OnExit
// runs first, then a value outside the range is written back clamped.
// Its accessible interface (accessible/AccessibleEditor.h) writes out the text parts of Qt's own
// line-edit interface: that one is private to Qt, and this control is the line edit itself.
class TSpinEdit : public TEdit
{
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(int MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(int Increment READ Increment WRITE setIncrement)

public:
    explicit TSpinEdit(QWidget *parent = nullptr);

    int Value() const;
    void setValue(int value);
    int MinValue() const { return m_minValue; }
    void setMinValue(int value) { m_minValue = value; }
    int MaxValue() const { return m_maxValue; }
    void setMaxValue(int value) { m_maxValue = value; }
    int Increment() const { return m_increment; }
    void setIncrement(int value) { m_increment = value; }

    TSpinButton *Button() const { return m_button; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool AcceptsChar(QChar key) override;
    void Exit() override;

private:
    int Clamped(int value) const;
    void Step(int delta);

    int m_minValue = 0;
    int m_maxValue = 0;
    int m_increment = 1;
    TSpinButton *m_button;
};
