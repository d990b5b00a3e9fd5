#include "KeyChar.h"

#include <QKeyEvent>

QChar TypedChar(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QChar(BackspaceChar);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(EnterChar);
    case Qt::Key_Escape:
        return QChar(27);
    default:
        break;
    }
    const bool control = event.modifiers() & Qt::ControlModifier;
    if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return QChar(char16_t(event.key() - Qt::Key_A + 1));
    const QString text = event.text();
    if (text.size() == 1 && !IsControlChar(text.front()))
        return text.front();
    return {};
}

bool IsControlChar(QChar key)
{
    return key.unicode() < 32;
}
