#include "CaptureOverlay.h"
#include "CapturePanel.h"
#include "FormParts.h"
#include "LoopWatch.h"
#include "ProcessStatus.h"
#include "ProgramRun.h"
#include "ScreenshotFile.h"
#include "StandInKWin.h"
#include "StandInPortal.h"
#include "StillCaptureTest.h"
#include "X11StillSource.h"

#include <QCursor>
#include <QDBusObjectPath>
#include <QImageWriter>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// On X11 posing as Wayland, against the stand-in portal: its screenshot is DesktopImage(), and it
// answers the way a test tells it, down to not at all.
class TestStillCaptureStandIn : public TestStillCapture
{
    Q_OBJECT

protected:
    void CheckScreenshotRemoved() override;
    QString ExpectedWay() const override { return "the portal's Screenshot"; }

private slots:
    void initTestCase();
    void init();
    void fallbackAndErrors_data();
    void fallbackAndErrors();
    void keysStayWithThePointer();
    void pointerToldAgainKeepsTheKeysSteps();
    void kwinFirst();
    void kwinFailureFallsBackToPortal_data();
    void kwinFailureFallsBackToPortal();
    void pickFromCommandLineByDesktopPicker();
    void unusualAnswers_data();
    void unusualAnswers();

private:
    TStandInPortal Portal;
    QTemporaryDir Folder;
};

void TestStillCaptureStandIn::initTestCase()
{
    QVERIFY(ScreenReadAsStills());
    QVERIFY(Folder.isValid());
    Portal.Folder = Folder.path();
    new TScreenshotAdaptor(&Portal);
    QVERIFY(Portal.Bus.registerObject("/org/freedesktop/portal/desktop", &Portal));
    for (const TMonitor &monitor : Monitors())
        qInfo("monitor at %d,%d: %g device pixels per logical pixel", monitor.Logical.x(),
              monitor.Logical.y(), monitor.Ratio);
}

void TestStillCaptureStandIn::init()
{
    Portal.ScreenshotAnswer = TAnswer::Give;
    Portal.PickColorAnswer = TAnswer::Give;
    Portal.ScreenshotCalls = 0;
    Portal.ScreenshotResults.clear();
    Portal.PickColorResults.clear();
    Portal.PickColorCalls = 0;
    // Owned only while a test wants the portal there.
    QVERIFY(Portal.Bus.registerService("org.freedesktop.portal.Desktop"));
}

void TestStillCaptureStandIn::CheckScreenshotRemoved()
{
    QTRY_VERIFY(!QFile::exists(Portal.Written.last())); // read once, then removed
    QVERIFY(QFile::exists(Portal.DesktopFile()));
}

void TestStillCaptureStandIn::fallbackAndErrors_data()
{
    QTest::addColumn<bool>("portalThere");
    QTest::addColumn<int>("screenshot"); // TAnswer
    QTest::addColumn<int>("pickColor");
    QTest::addColumn<QString>("color"); // the code after, or empty for the error report
    QTest::addColumn<QString>("error"); // what the report says after "Cannot capture the screen: "
    using A = TAnswer;
    QTest::newRow("refused, desktop picker gives a color")
        << true << int(A::Refuse) << int(A::Give) << "#3366CC" << "";
    QTest::newRow("cancelled, desktop picker gives a color")
        << true << int(A::Cancel) << int(A::Give) << "#3366CC" << "";
    QTest::newRow("no answer, desktop picker gives a color")
        << true << int(A::Never) << int(A::Give) << "#3366CC" << "";
    QTest::newRow("error, desktop picker gives a color")
        << true << int(A::Fail) << int(A::Give) << "#3366CC" << "";
    QTest::newRow("both cancelled") << true << int(A::Cancel) << int(A::Cancel) << ""
                                    << "the request was cancelled";
    QTest::newRow("both refused") << true << int(A::Refuse) << int(A::Refuse) << ""
                                  << "the desktop refused the request";
    QTest::newRow("picker fails") << true << int(A::Never) << int(A::Fail) << ""
                                  << "the stand-in portal says no";
    QTest::newRow("picker never answers") << true << int(A::Fail) << int(A::Never) << ""
                                          << "the desktop portal did not answer within 0.5 s";
    QTest::newRow("no portal on the bus")
        << false << int(A::Give) << int(A::Give) << ""
        << "The name org.freedesktop.portal.Desktop was not provided by any .service files";
}

void TestStillCaptureStandIn::fallbackAndErrors()
{
    QFETCH(bool, portalThere);
    QFETCH(int, screenshot);
    QFETCH(int, pickColor);
    QFETCH(QString, color);
    QFETCH(QString, error);
    if (!portalThere)
        QVERIFY(Portal.Bus.unregisterService("org.freedesktop.portal.Desktop"));
    Portal.ScreenshotAnswer = TAnswer(screenshot);
    Portal.PickColorAnswer = TAnswer(pickColor);
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    form.Capture().SetCaptureTimeout(std::chrono::milliseconds(500));
    FORM_CONTROL(&form, imcap)->PictureToDrawOn().fill(qRgb(9, 8, 7));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The desktop gave no screenshot"));

    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    QCOMPARE(FORM_CONTROL(&form, btnStart)->text(), "&Freeze");
    QTRY_COMPARE(FORM_CONTROL(&form, btnStart)->text(), "&Capture");
    QVERIFY(form.Capture().StillCaptureWindows().empty());
    QCOMPARE(Portal.PickColorCalls, portalThere ? 1 : 0);
    if (color.isEmpty()) {
        QCOMPARE(fixture.Errors.Texts, QStringList {"Cannot capture the screen: " + error + "."});
        QCOMPARE(FORM_CONTROL(&form, btnCc)->text(), "#000000");
    } else {
        QVERIFY(fixture.Errors.Texts.isEmpty());
        QCOMPARE(FORM_CONTROL(&form, btnCc)->text(), color);
    }
    QCOMPARE(FORM_CONTROL(&form, imcap)->Picture().pixel(66, 63),
             qRgb(9, 8, 7)); // the picture stays
    // Alive and able to capture again.
    Portal.ScreenshotAnswer = TAnswer::Give;
    form.Capture().SetCaptureTimeout(std::chrono::seconds(60));
    if (portalThere) {
        QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
        QTRY_VERIFY(StillShown(form));
        QTest::mouseClick(FORM_CONTROL(&form, btnStart),
                          Qt::LeftButton); // the button still freezes
        QVERIFY(form.Capture().StillCaptureWindows().empty());
    }
}

// Sends the pointer into the capture window of one monitor as the window is shown, before the
// system has mapped any of them: as when the pointer is there when they appear.
class TEnterOnShow : public QObject
{
public:
    QScreen *Screen = nullptr;
    QPointF At; // logical, in the window

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *overlay = dynamic_cast<TCaptureOverlay *>(watched);
        if (event->type() == QEvent::Show && overlay && overlay->screen() == Screen) {
            QEnterEvent enter(At, At, overlay->mapToGlobal(At));
            QCoreApplication::sendEvent(overlay, &enter);
        }
        return false;
    }
};

// The pointer already on another monitor's window when the main window's monitor's one appears:
// the keys stay with the pointer, however late the system maps the main window's monitor's one.
void TestStillCaptureStandIn::keysStayWithThePointer()
{
    const int last = int(QGuiApplication::screens().size()) - 1;
    if (last == 0)
        QSKIP("needs a second monitor");
    const QRect first = QGuiApplication::screens().front()->geometry();
    const QPoint nowhere(first.left(), first.bottom() + 1); // on the X screen, on no monitor
    if (QGuiApplication::screenAt(nowhere))
        QSKIP("needs a place on no monitor, for the real pointer");
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    QCursor::setPos(nowhere);
    const QPoint device(200, 150);
    TEnterOnShow enter;
    enter.Screen = QGuiApplication::screens().at(last);
    enter.At = QPointF(device) / enter.Screen->devicePixelRatio();
    qApp->installEventFilter(&enter);

    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    qApp->removeEventFilter(&enter);
    // Every request for the keys carried out: where a late one took them to the other monitor,
    // they would no longer be with the pointer. Nothing tells when the last has come.
    QTest::qWait(500);
    QVERIFY(QGuiApplication::focusWindow());
    QCOMPARE(QGuiApplication::focusWindow()->screen(), enter.Screen);
    QVERIFY(Input.Type({Right, Return}));
    QTRY_COMPARE(FORM_CONTROL(&form, btnCc)->text(),
                 QColor(DeviceColor(last, device + QPoint(1, 0))).name().toUpper());
    QVERIFY(fixture.Errors.Texts.isEmpty());
}

// A desktop may tell the window again where the pointer already is (sway enters it anew while it
// arranges the windows): the steps the keys took since stay, and the pointer moved takes the pick
// point along again.
void TestStillCaptureStandIn::pointerToldAgainKeepsTheKeysSteps()
{
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    const QPoint device(200, 150); // on the first monitor, of scale 1
    QVERIFY(Input.MoveTo(0, device));
    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QVERIFY(BringPointer(form, 0, device));
    QTRY_VERIFY(KeysOnStill(form));
    QVERIFY(SettlePointer(form, 0, device));
    TCaptureOverlay &window = *StillOn(form, 0);
    QVERIFY(Input.Type({Right}));
    QTRY_COMPARE(window.PickPoint(), device + QPoint(1, 0));

    const QPointF at(device);
    QEnterEvent enter(at, at, window.mapToGlobal(at));
    QCoreApplication::sendEvent(&window, &enter);
    QMouseEvent still(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &still);
    QCOMPARE(window.PickPoint(), device + QPoint(1, 0));

    QVERIFY(Input.MoveTo(0, device + QPoint(0, 5)));
    QTRY_COMPARE(window.PickPoint(), device + QPoint(0, 5));
    QVERIFY(Input.Type({Right, Return}));
    QTRY_COMPARE(FORM_CONTROL(&form, btnCc)->text(),
                 QColor(DeviceColor(0, device + QPoint(1, 5))).name().toUpper());
    QVERIFY(fixture.Errors.Texts.isEmpty());
}

// Where KWin grants its interface the portal is not asked: each monitor's still comes from KWin,
// without the pointer, and a click takes the pixel exactly.
void TestStillCaptureStandIn::kwinFirst()
{
    TKWinOnBus kwin;
    QVERIFY(kwin.Registered);
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    const int last = QGuiApplication::screens().size() - 1;
    const QPoint device(333, 211);
    QVERIFY(Input.MoveTo(last, device));

    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QCOMPARE(Portal.ScreenshotCalls, 0);
    QStringList names;
    for (const QScreen *screen : QGuiApplication::screens())
        names.append(screen->name());
    QCOMPARE(kwin.Interface->Names, names);
    for (const QVariantMap &options : std::as_const(kwin.Interface->Options)) {
        QCOMPARE(options.value("include-cursor"), QVariant(false));
        QCOMPARE(options.value("native-resolution"), QVariant(true));
    }
    QVERIFY(BringPointer(form, last, device));
    QVERIFY(Input.Click());
    QTRY_COMPARE(FORM_CONTROL(&form, btnCc)->text(),
                 QColor(DeviceColor(last, device)).name().toUpper());
    QVERIFY(fixture.Errors.Texts.isEmpty());
}

void TestStillCaptureStandIn::kwinFailureFallsBackToPortal_data()
{
    QTest::addColumn<int>("answer"); // TKWinAnswer
    QTest::newRow("refused") << int(TKWinAnswer::Refuse);
    QTest::newRow("reply of other D-Bus types") << int(TKWinAnswer::OtherTypes);
    QTest::newRow("fewer bytes than the reply says") << int(TKWinAnswer::FewerBytes);
    QTest::newRow("no answer") << int(TKWinAnswer::Never);
}

// A KWin that refuses or fails hands over to the portal at once, with nothing to tell the user.
void TestStillCaptureStandIn::kwinFailureFallsBackToPortal()
{
    QFETCH(int, answer);
    TKWinOnBus kwin;
    QVERIFY(kwin.Registered);
    kwin.Interface->Answer = TKWinAnswer(answer);
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    form.Capture().SetCaptureTimeout(std::chrono::milliseconds(500));

    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QCOMPARE(Portal.ScreenshotCalls, 1);
    QVERIFY(!kwin.Interface->Names.isEmpty());
    QVERIFY(fixture.Errors.Texts.isEmpty());
    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    QVERIFY(form.Capture().StillCaptureWindows().empty());
}

// Where the desktop gives no screenshot, --pick prints the color its own picker took.
void TestStillCaptureStandIn::pickFromCommandLineByDesktopPicker()
{
    Portal.ScreenshotAnswer = TAnswer::Refuse;
    TProgramRun program({"--pick", "--format", "rgb"});
    QVERIFY(program.Ended());
    QCOMPARE(program.Status, 0);
    QCOMPARE(program.Output, "rgb(51 102 204)\n");
    QCOMPARE(program.WayTaken(), "the portal's PickColor");
    QCOMPARE(Portal.PickColorCalls, 1);
}

// In a headless session: the screenshot shows windows filling every monitor with the pattern.
namespace {
// A D-Bus structure of these values, as an answer holds one.
template<typename... T> QVariant Structure(const T &...values)
{
    QDBusArgument argument;
    argument.beginStructure();
    (argument << ... << values);
    argument.endStructure();
    return QVariant::fromValue(argument);
}

// A screenshot file of one color.
bool WriteScreenshot(const QString &path, const QSize &size, QRgb color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QImageWriter writer(path, "png");
    writer.setCompression(1); // a large one of one color compresses fast even so
    return writer.write(image);
}

const QSize MixedScaleDesktop(11520, 4320); // 4K at scale 2 beside 4K at scale 1
} // namespace

void TestStillCaptureStandIn::unusualAnswers_data()
{
    QTest::addColumn<QVariantMap>("screenshot"); // the results given, or none for a refusal
    QTest::addColumn<QVariantMap>("pickColor"); // the same
    // What "uri" names: "small", "large" or "too wide" a screenshot of that size, "pipe", "link".
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("outcome"); // "still", the color code after, or the error report
    const QString uri = QUrl::fromLocalFile(Folder.filePath("given.png")).toString();
    const QVariantMap refused;
    const QVariantMap color {{"color", Structure(0.2, 0.4, 0.8)}};
    const QString noColor = "Cannot capture the screen: the desktop gave no color.";
    QTest::newRow("color of two doubles") << refused
                                          << QVariantMap {{"color", Structure(0.2, 0.4)}}
                                          << "" << noColor;
    QTest::newRow("color of four doubles") << refused
                                           << QVariantMap {{"color", Structure(0.2, 0.4, 0.8, 1.0)}}
                                           << "" << noColor;
    QTest::newRow("color of int32 channels") << refused
                                             << QVariantMap {{"color", Structure(51, 102, 204)}}
                                             << "" << noColor;
    QTest::newRow("color of string channels")
        << refused << QVariantMap {{"color", Structure(QString("0.2"), QString("0.4"),
                                                       QString("0.8"))}}
        << "" << noColor;
    QTest::newRow("color as an array of doubles")
        << refused << QVariantMap {{"color", QVariant::fromValue(QList<double> {0.2, 0.4, 0.8})}}
        << "" << noColor;
    QTest::newRow("color as a string") << refused << QVariantMap {{"color", "#3366CC"}} << ""
                                       << noColor;
    QTest::newRow("no color") << refused << QVariantMap {{"colour", Structure(0.2, 0.4, 0.8)}}
                              << "" << noColor;
    QTest::newRow("color with extra keys")
        << refused << QVariantMap {{"color", Structure(0.2, 0.4, 0.8)}, {"alpha", 1.0}} << ""
        << "#3366CC";
    QTest::newRow("uri an int32") << QVariantMap {{"uri", 5}} << color << "" << "#3366CC";
    QTest::newRow("uri an object path")
        << QVariantMap {{"uri", QVariant::fromValue(QDBusObjectPath("/tmp/x"))}} << color << ""
        << "#3366CC";
    QTest::newRow("uri an array of strings")
        << QVariantMap {{"uri", QStringList {uri}}} << color << "" << "#3366CC";
    QTest::newRow("no uri") << QVariantMap {{"url", uri}} << color << "" << "#3366CC";
    QTest::newRow("uri not a local file") << QVariantMap {{"uri", "https://example.org/a.png"}}
                                          << color << "" << "#3366CC";
    QTest::newRow("uri with extra keys")
        << QVariantMap {{"uri", uri}, {"width", 5}, {"note", "x"}} << color << "small" << "still";
    QTest::newRow("uri a named pipe") << QVariantMap {{"uri", uri}} << color << "pipe"
                                      << "#3366CC";
    QTest::newRow("uri a symbolic link") << QVariantMap {{"uri", uri}} << color << "link"
                                         << "still";
    QTest::newRow("screenshot wider than the desktop")
        << QVariantMap {{"uri", uri}} << color << "too wide" << "#3366CC";
    QTest::newRow("screenshot of a large mixed-scale desktop")
        << QVariantMap {{"uri", uri}} << color << "large" << "still";
}

// Whatever the desktop answers: no crash, no wait on the GUI thread, and either the still image,
// or the desktop's picker when the screenshot is unusable, or the report when its color is.
void TestStillCaptureStandIn::unusualAnswers()
{
    QFETCH(QVariantMap, screenshot);
    QFETCH(QVariantMap, pickColor);
    QFETCH(QString, file);
    QFETCH(QString, outcome);
    const QString given = Folder.filePath("given.png");
    const QString target = Folder.filePath("target.png");
    QFile::remove(given);
    QFile::remove(target);
    const QSize largest = LargestScreenshot();
    if (file == "large" && (largest.width() < MixedScaleDesktop.width()
                            || largest.height() < MixedScaleDesktop.height()))
        QSKIP("needs monitors of at least 11520 x 4320 device pixels at the largest scale");
    constexpr QRgb shown = qRgb(0x12, 0x34, 0x56);
    if (file == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(given).constData(), 0600), 0);
    if (file == "link") {
        QVERIFY(WriteScreenshot(target, {64, 48}, shown));
        QVERIFY(QFile::link(target, given));
    }
    if (file == "small")
        QVERIFY(WriteScreenshot(given, {64, 48}, shown));
    if (file == "large")
        QVERIFY(WriteScreenshot(given, MixedScaleDesktop, shown));
    if (file == "too wide")
        QVERIFY(WriteScreenshot(given, {largest.width() + 1, 1}, shown));
    Portal.ScreenshotAnswer = screenshot.isEmpty() ? TAnswer::Refuse : TAnswer::Given;
    Portal.ScreenshotResults = screenshot;
    Portal.PickColorAnswer = TAnswer::Given;
    Portal.PickColorResults = pickColor;
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    if (outcome != "still")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The desktop gave no screenshot"));

    {
        // Should the window wait on the pipe, a writer comes after 3 s, so the test ends and fails.
        TLoopWatch watch([&given] {
            const int pipe = open(QFile::encodeName(given).constData(), O_WRONLY | O_NONBLOCK);
            if (pipe >= 0) {
                [[maybe_unused]] const ssize_t written = write(pipe, "not a picture", 13);
                close(pipe);
            }
        });
        ResetResidentPeak();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
        if (outcome == "still")
            QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(FORM_CONTROL(&form, btnStart)->text(), "&Capture", 30000);
        qInfo("%lld ms, peak memory %ld MiB", clock.elapsed(), StatusKilobytes("VmHWM:") / 1024);
        // A wait on the file lasts until that writer; showing the capture windows of an 8K
        // desktop alone stood the loop still for up to 1.9 s on a loaded machine.
        QVERIFY2(watch.LongestStall() < 2500,
                 qPrintable(QString("the event loop stood still for %1 ms")
                                .arg(watch.LongestStall())));
    }
    if (outcome == "still") {
        QVERIFY(BringPointer(form, int(Monitors().size()) - 1, QPoint(20, 20)));
        QVERIFY(Input.Click());
        QTRY_COMPARE(FORM_CONTROL(&form, btnCc)->text(), QColor(shown).name().toUpper());
        QCOMPARE(Portal.PickColorCalls, 0);
        QVERIFY(fixture.Errors.Texts.isEmpty());
    } else if (outcome.startsWith('#')) {
        QCOMPARE(FORM_CONTROL(&form, btnCc)->text(), outcome);
        QVERIFY(fixture.Errors.Texts.isEmpty());
    } else {
        QCOMPARE(fixture.Errors.Texts, QStringList {outcome});
    }
    QVERIFY(form.Capture().StillCaptureWindows().empty());
    QCOMPARE(FORM_CONTROL(&form, btnStart)->text(), "&Capture");
    if (file == "link") { // the link alone removed
        QVERIFY(!QFileInfo(given).isSymLink());
        QVERIFY(QFile::exists(target));
    }
    if (file == "pipe") // what is not a regular file is left as it is
        QVERIFY(QFileInfo(given).exists());
}

int main(int argc, char *argv[])
{
    return RunStillCaptureTest<TestStillCaptureStandIn>(argc, argv);
}

#include "tst_stillcapture.moc"
