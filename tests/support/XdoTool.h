#pragma once

#include <QPoint>
#include <QProcess>
#include <QStringList>

// The X server's pointer and keyboard, driven from outside the program as a user's hand drives
// them, through xdotool. Positions are the server's own pixels (device pixels).
inline bool XdoTool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Moves the pointer there, then runs the commands that follow in the same call (a click).
inline bool XdoMoveTo(const QPoint &root, const QStringList &then = {})
{
    return XdoTool(QStringList {QStringLiteral("mousemove"), QString::number(root.x()),
                                QString::number(root.y())}
                   + then);
}
