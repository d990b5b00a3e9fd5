#pragma once

#include <QChar>

class QKeyEvent;

// The character a keystroke types, as a key-press handler sees it: printable characters, and the
// control characters Backspace (8), Enter (13), Escape (27) and Ctrl+letter (1 to 26). Keys that
// type nothing (arrows, Delete, Home...) give QChar(), and no key-press handler sees them.
QChar TypedChar(const QKeyEvent &event);

bool IsControlChar(QChar key);

constexpr char16_t BackspaceChar = 8;
constexpr char16_t EnterChar = 13;
