#pragma once

#include "Events.h"

#include <QLineEdit>

// A one-line edit whose events follow the rules the window's refresh relies on:
// - OnChange is raised synchronously whenever the text changes, by typing, pasting, a program
//   write or an accessibility client's write, and not at all when a write leaves the text as it
//   was;
// - OnKeyPress sees each typed character first and may discard it (QChar()) or replace it;
// - OnExit runs when the focus moves to another control of the window, not when the whole window
//   is deactivated or a popup menu opens;
// - MaxLength limits what is typed, not what is pasted or written by the program.
class TEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)

public:
    explicit TEdit(QWidget *parent = nullptr);

    // Hides QLineEdit::setText so that program writes compare first and raise OnChange themselves.
    void setText(const QString &text);

    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }
    int SelLength() const { return int(selectedText().size()); }
    // Past the end puts the caret at the end.
    void setSelStart(int position);

    TNotifyEvent OnChange;
    TNotifyEvent OnExit;
    TKeyPressEvent OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    // The control's own filter, before OnKeyPress; false discards the character.
    virtual bool AcceptsChar(QChar key);
    virtual void Exit();

private:
    void KeyPress(QKeyEvent *event);
    bool TypedPastMaxLength(QChar key) const;

    int m_maxLength = 0; // 0: no limit
    bool m_writing = false; // inside setText, which raises OnChange itself
};
