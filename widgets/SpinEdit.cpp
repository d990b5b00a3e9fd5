#include "SpinEdit.h"

#include "Beep.h"
#include "ErrorReport.h"
#include "KeyChar.h"
#include "SpinButton.h"

#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <optional>

namespace {
constexpr int ButtonWidth = 15;

// Optional sign and decimal digits, within 32 bits; anything else does not convert.
std::optional<int> DecimalValue(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    const bool plain = !text.isEmpty() && !text.front().isSpace() && !text.back().isSpace();
    if (!ok || !plain || value < std::numeric_limits<int>::min()
        || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}
} // namespace

TSpinEdit::TSpinEdit(QWidget *parent) : TEdit(parent), m_button(new TSpinButton(this))
{
    m_button->FocusControl = this;
    m_button->setCursor(Qt::ArrowCursor);
    m_button->OnUpClick = [this](QObject *) { Step(m_increment); };
    m_button->OnDownClick = [this](QObject *) { Step(-m_increment); };
    setTextMargins(0, 0, ButtonWidth, 0);
    QLineEdit::setText(QStringLiteral("0"));
}

int TSpinEdit::Value() const
{
    return DecimalValue(text()).value_or(m_minValue);
}

int TSpinEdit::Clamped(int value) const
{
    if (m_minValue == m_maxValue)
        return value;
    return qBound(m_minValue, value, m_maxValue);
}

void TSpinEdit::setValue(int value)
{
    setText(QString::number(Clamped(value)));
}

void TSpinEdit::Step(int delta)
{
    const qint64 stepped = qint64(Value()) + delta;
    setValue(int(std::clamp<qint64>(stepped, std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max())));
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        const int delta = event->key() == Qt::Key_Up ? m_increment : -m_increment;
        RunGuarded([this, delta] { Step(delta); });
        return;
    }
    TEdit::keyPressEvent(event);
}

bool TSpinEdit::AcceptsChar(QChar key)
{
    const QString separator = QLocale().decimalPoint();
    const bool accepted = key.isDigit() || key == u'+' || key == u'-'
        || (!separator.isEmpty() && key == separator.front())
        || (IsControlChar(key) && key != QChar(EnterChar));
    if (!accepted)
        Beep();
    return accepted;
}

void TSpinEdit::Exit()
{
    TEdit::Exit();
    if (Clamped(Value()) != Value())
        setValue(Value());
}

void TSpinEdit::resizeEvent(QResizeEvent *event)
{
    TEdit::resizeEvent(event);
    const QRect inner = contentsRect();
    m_button->setGeometry(inner.right() - ButtonWidth + 1, inner.top(), ButtonWidth,
                          inner.height());
}
