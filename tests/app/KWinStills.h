#pragma once

#include "KWinScreenShot.h"

#include <QScreen>
#include <QtTest>

// The stills KWin's screenshot interface gives of these monitors, or none where it fails.
inline QList<QImage> KWinStills(const QList<QScreen *> &screens)
{
    QStringList names;
    for (const QScreen *screen : screens)
        names.append(screen->name());
    TKWinScreenShot shot;
    QList<QImage> stills;
    bool answered = false;
    shot.CaptureScreens(
        names,
        [&](const QList<QImage> &given) {
            stills = given;
            answered = true;
        },
        [&](const QString &) { answered = true; });
    return QTest::qWaitFor([&] { return answered; }, 20000) ? stills : QList<QImage>();
}
