#include "FormParts.h"
#include "StillCaptureWithPortal.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QLoggingCategory>
#include <QProcess>

// In the headless sway session (run-in-sway): the compositor copies the screen itself; where that
// fails, the real portal's screenshot is taken, and where its screenshots fail too, its own color
// picker takes a click.
class TestStillCaptureInSway : public TestStillCaptureWithPortal
{
    Q_OBJECT

protected:
    QRgb ShownAt(int monitor, const QPoint &device) override;
    void PrepareScreen() override;
    void CheckScreenshotRemoved() override;
    bool RefuseScreenshots(bool refused) override;
    QString ExpectedWay() const override { return "the compositor's screen copy"; }

private slots:
    void portalWithoutScreenCopy();

private:
    QStringList FilesBefore;
};

namespace {
// The files of the user's home folder, which is the session's own. (/tmp is shared with every
// other run on the machine.)
QStringList UsersFiles()
{
    QStringList files;
    QDirIterator home(QDir::homePath(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (home.hasNext())
        files.append(home.next());
    files.sort();
    return files;
}

// The ways of capture the program asked, as its capture log tells them, since the last Clear.
class TWaysAsked
{
public:
    static TWaysAsked &Instance()
    {
        static TWaysAsked instance;
        return instance;
    }
    void Clear() { FAsked.clear(); }
    const QStringList &Asked() const { return FAsked; }

private:
    TWaysAsked()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("huevane.capture.info=true"));
        FPrevious = qInstallMessageHandler(&Record);
    }
    static void Record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && QByteArray(context.category) == "huevane.capture"
            && message.startsWith(QStringLiteral("asking ")))
            Instance().FAsked.append(message.mid(7));
        Instance().FPrevious(type, context, message);
    }

    QStringList FAsked;
    QtMessageHandler FPrevious = nullptr;
};

// Whether this process maps the shared memory of the screen copy, which is no file on any disk.
bool MapsScreenCopyMemory()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/memfd:huevane-screencopy");
}

// Makes the compositor's screen copy fail, as where it offers none: the program's own connection
// to it finds no compositor by this name. Qt's connection, made at start, stays.
class TNoScreenCopy
{
public:
    TNoScreenCopy() { qputenv("WAYLAND_DISPLAY", "huevane-no-compositor"); }
    ~TNoScreenCopy() { qputenv("WAYLAND_DISPLAY", FDisplay); }

private:
    QByteArray FDisplay = qgetenv("WAYLAND_DISPLAY");
};
} // namespace

// As the desktop's screenshot tool reads it.
QRgb TestStillCaptureInSway::ShownAt(int monitor, const QPoint &device)
{
    const TMonitor on = Monitors()[monitor];
    const QPoint logical = on.Logical.topLeft() + device / on.Ratio;
    QProcess grim;
    grim.start("grim", {"-g", QString("%1,%2 1x1").arg(logical.x()).arg(logical.y()), "-t", "ppm",
                        "-"});
    if (!grim.waitForFinished(10000) || grim.exitCode() != 0)
        return 0;
    return QImage::fromData(grim.readAllStandardOutput(), "PPM").pixel(0, 0);
}

void TestStillCaptureInSway::PrepareScreen()
{
    TestStillCaptureWithPortal::PrepareScreen();
    FilesBefore = UsersFiles();
    TWaysAsked::Instance().Clear();
}

// The compositor copied the screen itself, into memory that is no file, where the stills that
// need no turning stay: the portal's screenshot, which would write the whole desktop to
// /tmp/out.png, was never asked (the portal itself runs: the window reads the desktop's settings
// from it), and no file came in the home folder.
void TestStillCaptureInSway::CheckScreenshotRemoved()
{
    const QStringList asked = TWaysAsked::Instance().Asked();
    QVERIFY2(!asked.isEmpty() && asked.last() == "the compositor's screen copy"
                 && !asked.contains("the portal's Screenshot"),
             qPrintable(asked.join(", ")));
    QVERIFY(MapsScreenCopyMemory());
    QCOMPARE(UsersFiles(), FilesBefore);
}

// While this file exists, the session's shots into a file fail; the compositor's screen copy
// fails too, so that the portal is asked.
bool TestStillCaptureInSway::RefuseScreenshots(bool refused)
{
    static std::optional<TNoScreenCopy> noScreenCopy;
    if (refused)
        noScreenCopy.emplace();
    else
        noScreenCopy.reset();
    const QString failing = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/screenshots-fail";
    return refused ? QFile(failing).open(QIODevice::WriteOnly) : QFile::remove(failing);
}

// Where the compositor's screen copy fails, the portal's screenshot is taken, read and removed,
// and picks the same.
void TestStillCaptureInSway::portalWithoutScreenCopy()
{
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    const int last = int(Monitors().size()) - 1;
    const QPoint device(333, 211);
    QVERIFY(Input.MoveTo(last, device));
    PrepareScreen();
    if (QTest::currentTestFailed())
        return;
    TNoScreenCopy noScreenCopy;
    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(
        "org.freedesktop.portal.Desktop"));
    QTRY_VERIFY(!QFile::exists("/tmp/out.png")); // where this portal writes every one
    QVERIFY(BringPointer(form, last, device));
    QVERIFY(Input.Click());
    QTRY_COMPARE(FORM_CONTROL(&form, btnCc)->text(),
                 QColor(DeviceColor(last, device)).name().toUpper());
    QVERIFY(fixture.Errors.Texts.isEmpty());
}

int main(int argc, char *argv[])
{
    return RunStillCaptureTest<TestStillCaptureInSway>(argc, argv);
}

#include "tst_stillcapture_sway.moc"
