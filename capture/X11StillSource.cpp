#include "X11StillSource.h"

#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {
// Every monitor in its device pixels; the reason why not where one cannot be read.
void ReadMonitors(TCaptureRequest *answer)
{
    if (ScreenReadAsStills()) {
        emit answer->Failed(QStringLiteral("the screen cannot be read live here"));
        return;
    }
    const TQtScreen screen;
    QList<QImage> stills;
    for (const QScreen *monitor : QGuiApplication::screens()) {
        QString reason;
        QImage still = screen.GrabOrFail(DeviceGeometry(monitor), reason);
        if (still.isNull()) {
            emit answer->Failed(reason);
            return;
        }
        stills.append(still);
    }
    emit answer->Stills(stills);
}
} // namespace

bool ScreenReadAsStills()
{
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("wayland"))
        || (platform == QLatin1String("xcb") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
}

std::unique_ptr<TCaptureRequest> TX11StillSource::Request(std::chrono::milliseconds)
{
    auto request = std::make_unique<TCaptureRequest>();
    TCaptureRequest *answer = request.get();
    QTimer::singleShot(0, answer, [answer] { ReadMonitors(answer); });
    return request;
}
