#include "StillCaptureWithPortal.h"

#include <QDBusInterface>
#include <QDBusMessage>
#include <QDir>
#include <QTemporaryDir>

// In the headless GNOME Shell session with GNOME's portal, which asks the user before a program's
// first screenshot unless the permission store says yes for it, as run-in-gnome has it; a program
// outside a sandbox is known there by the empty app id. Refused, GNOME's own picker takes a click.
class TestStillCaptureInGnome : public TestStillCaptureWithPortal
{
    Q_OBJECT

protected:
    QRgb ShownAt(int monitor, const QPoint &device) override;
    void CheckScreenshotRemoved() override;
    // The input client makes its own first click, with the left button, which opens no menu on
    // GNOME's desktop as a click here might.
    bool FirstClick() override { return true; }
    void PrepareScreen() override;
    bool RefuseScreenshots(bool refused) override;
    void AnswerRefusal() override;
    QString CancelledReason() const override { return "the request was cancelled"; }
    QString ExpectedWay() const override { return "the portal's Screenshot"; }
};

// GNOME Shell's own screenshot of one pixel, which its test session lets any caller take.
QRgb TestStillCaptureInGnome::ShownAt(int monitor, const QPoint &device)
{
    const TMonitor on = Monitors()[monitor];
    const QPoint logical = on.Logical.topLeft() + device / on.Ratio;
    QTemporaryDir folder;
    const QString file = folder.filePath("pixel.png");
    QDBusInterface shell("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                         "org.gnome.Shell.Screenshot");
    const QDBusMessage reply
        = shell.call("ScreenshotArea", logical.x(), logical.y(), 1, 1, false, file);
    const QImage pixel(file);
    return reply.type() == QDBusMessage::ReplyMessage && !pixel.isNull() ? pixel.pixel(0, 0) : 0;
}

// Into the Pictures folder, or the home folder where there is none.
void TestStillCaptureInGnome::CheckScreenshotRemoved()
{
    QTRY_VERIFY(QDir::home().entryList({"Screenshot*.png"}, QDir::Files).isEmpty());
}

// GNOME may keep a new window below the focused one, the main window, which it centres over
// pixels picked: the main window is minimized there, and the centre checked too.
void TestStillCaptureInGnome::PrepareScreen()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmColors *>(window) && window->isVisible())
            window->showMinimized();
    TestStillCaptureWithPortal::PrepareScreen();
    const QList<TMonitor> monitors = Monitors();
    for (int index = 0; index < monitors.size(); ++index) {
        const QPoint centre = monitors[index].Device().center();
        QTRY_COMPARE_WITH_TIMEOUT(ShownAt(index, centre), DeviceColor(index, centre), 10000);
    }
}

// Without the stored permission GNOME asks, and is answered Deny.
bool TestStillCaptureInGnome::RefuseScreenshots(bool refused)
{
    QDBusInterface store("org.freedesktop.impl.portal.PermissionStore",
                         "/org/freedesktop/impl/portal/PermissionStore",
                         "org.freedesktop.impl.portal.PermissionStore");
    const QDBusMessage reply = refused
        ? store.call("DeletePermission", "screenshot", "screenshot", "")
        : store.call("SetPermission", "screenshot", true, "screenshot", "", QStringList {"yes"});
    return reply.type() == QDBusMessage::ReplyMessage;
}

// Answers "Allow Applications to Take Screenshots?" with its focused button, Deny, once the dialog
// dims the screen.
void TestStillCaptureInGnome::AnswerRefusal()
{
    QTRY_VERIFY_WITH_TIMEOUT(ShownAt(0, Probe) != DeviceColor(0, Probe), 20000);
    QVERIFY(Input.Type({Return}));
    QTRY_COMPARE_WITH_TIMEOUT(ShownAt(0, Probe), DeviceColor(0, Probe), 10000);
}

// In the headless KWin session, where KWin grants the test its own screenshot interface through

int main(int argc, char *argv[])
{
    return RunStillCaptureTest<TestStillCaptureInGnome>(argc, argv);
}

#include "tst_stillcapture_gnome.moc"
