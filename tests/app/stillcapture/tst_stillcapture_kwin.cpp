#include "FormParts.h"
#include "KWinStills.h"
#include "StillCaptureInSession.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QSaveFile>
#include <QScopeGuard>

// In the headless KWin session, where KWin grants the test its own screenshot interface through
// a desktop file and the home folder has no Pictures folder, which KDE's portal would need.
class TestStillCaptureInKWin : public TestStillCaptureInSession
{
    Q_OBJECT

protected:
    QRgb ShownAt(int monitor, const QPoint &device) override;
    void CheckScreenshotRemoved() override;
    QString ExpectedWay() const override { return "KWin's ScreenShot2"; }
    // KWin 5.27 moves the pointer in whole logical pixels.
    bool PointerReaches(int monitor, const QPoint &device) const override
    {
        const qreal ratio = Monitors()[monitor].Ratio;
        return device == (QPointF(device) / ratio).toPoint() * ratio;
    }

private slots:
    void refusedFallsBackToPortal();

private:
    static bool Granted() { return !KWinStills({QGuiApplication::primaryScreen()}).isEmpty(); }
    // Rewrites the desktop file that grants the interface as a new file, as KWin notices only
    // files whose folder changed.
    static bool WriteGrant(bool granted);
};

QRgb TestStillCaptureInKWin::ShownAt(int monitor, const QPoint &device)
{
    const QList<QImage> stills = KWinStills({Monitors()[monitor].Screen});
    return stills.isEmpty() ? 0 : stills.front().pixel(device);
}

// Nothing written on the way: it would need the Pictures folder, which does not exist.
void TestStillCaptureInKWin::CheckScreenshotRemoved()
{
    QVERIFY(!QFileInfo::exists(QDir::home().filePath("Pictures")));
}

bool TestStillCaptureInKWin::WriteGrant(bool granted)
{
    const QString path = qEnvironmentVariable("HUEVANE_KWIN_GRANT");
    QFile current(path);
    if (!current.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = current.readAll();
    const QByteArray key = "X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2\n";
    text.replace(key, "");
    if (granted) // in the main group, before the launcher's actions
        text.replace("[Desktop Entry]\n", "[Desktop Entry]\n" + key);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

// Without the grant in the desktop file KWin answers NoAuthorized, and KDE's portal gives the
// still instead, through a file in the Pictures folder that is read and removed.
void TestStillCaptureInKWin::refusedFallsBackToPortal()
{
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    const QPoint device(321, 123);
    QVERIFY(Input.MoveTo(0, QPoint(900, 600))); // where the portal draws the pointer
    PrepareScreen();
    if (QTest::currentTestFailed())
        return;
    QDir pictures(QDir::home().filePath("Pictures"));
    QVERIFY(pictures.mkpath("."));
    const auto restore = qScopeGuard([&] {
        pictures.removeRecursively();
        if (WriteGrant(true))
            QTRY_VERIFY_WITH_TIMEOUT(Granted(), 10000);
    });
    QFileSystemWatcher watcher({pictures.path()});
    int changes = 0;
    connect(&watcher, &QFileSystemWatcher::directoryChanged, [&] { ++changes; });
    QVERIFY(WriteGrant(false));
    QTRY_VERIFY_WITH_TIMEOUT(!Granted(), 10000);

    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QVERIFY(BringPointer(form, 0, device));
    QTRY_COMPARE(FORM_CONTROL(&form, imcap)->Picture().pixel(66, 63), DeviceColor(0, device));
    QVERIFY(Input.Click());
    QTRY_COMPARE(FORM_CONTROL(&form, btnCc)->text(),
                 QColor(DeviceColor(0, device)).name().toUpper());
    QVERIFY(fixture.Errors.Texts.isEmpty());
    QVERIFY(changes > 0); // the portal's file came
    QTRY_VERIFY(pictures.isEmpty()); // and went
}

int main(int argc, char *argv[])
{
    return RunStillCaptureTest<TestStillCaptureInKWin>(argc, argv);
}

#include "tst_stillcapture_kwin.moc"
