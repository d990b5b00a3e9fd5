#include "StillCaptureInSession.h"

#include "X11StillSource.h"

void TestStillCaptureInSession::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), "wayland");
    QVERIFY(ScreenReadAsStills());
    QVERIFY(Input.Ready);
    QVERIFY(FirstClick());
}

void TestStillCaptureInSession::cleanup()
{
    Fills.clear();
    // Gone from the screen too, so that the next test sees its own windows show the pattern.
    for (int index = 0; index < QGuiApplication::screens().size(); ++index)
        QTRY_VERIFY_WITH_TIMEOUT(ShownAt(index, Probe) != DeviceColor(index, Probe), 10000);
}

// Full-screen windows of the pattern on every monitor, shown once the desktop shows them.
void TestStillCaptureInSession::PrepareScreen()
{
    Fills.clear();
    const QList<TMonitor> monitors = Monitors();
    for (int index = 0; index < monitors.size(); ++index) {
        auto fill = std::make_shared<TPatternWindow>(monitors[index].Screen, index, QPoint());
        fill->showFullScreen();
        Fills.append(fill);
    }
    for (int index = 0; index < monitors.size(); ++index)
        QTRY_COMPARE_WITH_TIMEOUT(ShownAt(index, Probe), DeviceColor(index, Probe), 10000);
}
