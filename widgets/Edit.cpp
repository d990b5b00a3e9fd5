#include "Edit.h"

#include "ErrorReport.h"
#include "KeyChar.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include <limits>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    // QLineEdit would cut pasted and written text at 32767 characters; only typing is limited.
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
    // User edits (typing, pasting, cutting, undo) arrive here, and so does text an accessibility
    // client writes, which Qt puts in with QLineEdit::setText; the window's own writes go through
    // setText below, which raises the event itself so that its errors reach the writer.
    ConnectGuarded(this, &QLineEdit::textChanged, this, [this] {
        if (!m_writing)
            Raise(OnChange, this);
    });
}

void TEdit::setText(const QString &text)
{
    if (text == QLineEdit::text())
        return;
    {
        const QScopedValueRollback writing(m_writing, true);
        QLineEdit::setText(text);
    }
    Raise(OnChange, this);
}

void TEdit::setSelStart(int position)
{
    setCursorPosition(qBound(0, position, int(text().size())));
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    RunGuarded([this, event] { KeyPress(event); });
}

void TEdit::KeyPress(QKeyEvent *event)
{
    QChar key = TypedChar(*event);
    if (key.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!AcceptsChar(key))
        return;
    Raise(OnKeyPress, this, key);
    if (key.isNull() || TypedPastMaxLength(key))
        return;
    if (key == TypedChar(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(key));
    QLineEdit::keyPressEvent(&replaced);
}

bool TEdit::AcceptsChar(QChar)
{
    return true;
}

bool TEdit::TypedPastMaxLength(QChar key) const
{
    if (m_maxLength <= 0 || IsControlChar(key))
        return false;
    return text().size() - selectedText().size() >= m_maxLength;
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const bool leavesWindow
        = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (!leavesWindow)
        RunGuarded([this] { Exit(); });
}

void TEdit::Exit()
{
    Raise(OnExit, this);
}
