#pragma once

class QWidget;

// The form's active control: the control that has, or last had, the keyboard focus; nullptr when
// the form itself holds the focus. Qt has already made the new control the form's focus widget
// when the old one's focus-out event runs, which the exit handlers rely on.
QWidget *ActiveControl(const QWidget *form);

// Moves the focus to the form itself; the exit handler of the control that had it runs before this
// returns.
void ClearActiveControl(QWidget *form);
