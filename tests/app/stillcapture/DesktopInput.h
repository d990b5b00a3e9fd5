#pragma once

#include "InputClient.h"
#include "Monitors.h"
#include "XdoTool.h"

#include <algorithm>
#include <optional>

// In a real Wayland session the run-in-* script names its input client.
inline bool InWaylandSession()
{
    return qEnvironmentVariableIsSet("HUEVANE_VIRTUAL_INPUT");
}

// A key by its name for xdotool and its Linux code for the virtual keyboard.
struct TKey
{
    QString Name;
    int Code;
};
inline const TKey Right {"Right", 106};
inline const TKey Down {"Down", 108};
inline const TKey Return {"Return", 28};
inline const TKey Escape {"Escape", 1};

// The pointer and the keyboard of the desktop, used from outside the program: xdotool on an X
// server, the session's input client in a Wayland session.
class TDesktopInput
{
public:
    TDesktopInput()
    {
        if (InWaylandSession())
            Ready = FClient.emplace().Ready;
    }

    bool Ready = true;

    // Puts the pointer on a device pixel of a monitor.
    bool MoveTo(int monitor, const QPoint &device)
    {
        const TMonitor on = Monitors()[monitor];
        if (!FClient)
            return XdoMoveTo(on.Device().topLeft() + device);
        // On a grid of half logical pixels over the whole layout, which reaches the device
        // pixels of a scale-2 monitor: the device pixel's top-left corner, as KWin moves the
        // pointer onto a monitor's device pixel grid.
        QRect layout;
        for (const TMonitor &each : Monitors())
            layout |= each.Logical;
        const QPointF logical = QPointF(on.Logical.topLeft() - layout.topLeft())
            + QPointF(device) / on.Ratio;
        return Send(QString("move %1 %2 %3 %4")
                        .arg(int(logical.x() * 2))
                        .arg(int(logical.y() * 2))
                        .arg(layout.width() * 2)
                        .arg(layout.height() * 2));
    }

    bool Click()
    {
        if (!FClient)
            return XdoTool({"click", "3"});
        return Send("press 273") && Send("release 273"); // the right button
    }

    bool Type(const QList<TKey> &keys)
    {
        if (!FClient) {
            QStringList names {"key"};
            for (const TKey &key : keys)
                names << key.Name;
            return XdoTool(names);
        }
        return std::all_of(keys.begin(), keys.end(), [this](const TKey &key) {
            return Send(QString("key %1").arg(key.Code));
        });
    }

private:
    bool Send(const QString &line) { return FClient->Send(line); }

    std::optional<TInputClient> FClient;
};
