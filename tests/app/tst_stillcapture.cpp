#include "CaptureArea.h"
#include "CaptureOverlay.h"
#include "CaptureSession.h"
#include "FormFixture.h"
#include "InputClient.h"
#include "KWinScreenShot.h"
#include "KWinStills.h"
#include "LoopWatch.h"
#include "MonitorFill.h"
#include "MonitorPart.h"
#include "ProgramRun.h"
#include "Screen.h"
#include "ScreenshotFile.h"

#include <QCursor>
#include <QDirIterator>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QFileSystemWatcher>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The capture over a still image, as under Wayland, driven from outside the program in device
// pixels, on one monitor or on two at different scales. Three settings:
// - a real X server that pretends to be Wayland (WAYLAND_DISPLAY set, where grabs would be black),
//   a stand-in desktop portal on a private session bus, xdotool for the pointer and the keys;
// - where HUEVANE_VIRTUAL_INPUT names an input client of tests/wayland: a real headless Wayland
//   session, whose screenshot shows windows filling each monitor with a pattern, the pointer and
//   the keys coming from that client: sway with its screen copy and the real desktop portal
//   behind it (run-in-sway); GNOME Shell with its portal where XDG_CURRENT_DESKTOP is GNOME
//   (run-in-gnome); or, where HUEVANE_SESSION is "kwin", KWin granting its own screenshot
//   interface, with KDE's portal behind it (run-in-kwin).
namespace {
// The monitors in logical pixels, left to right, with their scales.
struct TMonitor
{
    QRect Logical;
    qreal Ratio;
    QRect Device() const { return DeviceGeometry(Screen); }
    QScreen *Screen;
};

QList<TMonitor> Monitors()
{
    QList<TMonitor> monitors;
    for (QScreen *screen : QGuiApplication::screens())
        monitors.append({screen->geometry(), screen->devicePixelRatio(), screen});
    std::sort(monitors.begin(), monitors.end(), [](const TMonitor &a, const TMonitor &b) {
        return a.Logical.x() < b.Logical.x();
    });
    return monitors;
}

// What a portal gives: the whole desktop in one image at the largest scale, so a monitor of a
// smaller scale appears enlarged in it, each of its device pixels a block of image pixels.
QImage DesktopImage()
{
    const QList<TMonitor> monitors = Monitors();
    QRect desktop;
    qreal scale = 1;
    for (const TMonitor &monitor : monitors) {
        desktop |= monitor.Logical;
        scale = std::max(scale, monitor.Ratio);
    }
    QImage image(desktop.size() * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int index = 0; index < monitors.size(); ++index) {
        const TMonitor &monitor = monitors[index];
        const qreal block = scale / monitor.Ratio; // image pixels per device pixel
        const QRect area(monitor.Logical.topLeft() * scale, monitor.Logical.size() * scale);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                image.setPixel(x, y,
                               DeviceColor(index, QPoint(int((x - area.left()) / block),
                                                         int((y - area.top()) / block))));
    }
    return image;
}

// Given answers with the results a test sets, whatever they hold.
enum class TAnswer { Give, Refuse, Cancel, Fail, Never, Given };

// The portal's two interfaces on one object, answering as told.
class TStandInPortal : public QObject
{
public:
    TAnswer ScreenshotAnswer = TAnswer::Give;
    TAnswer PickColorAnswer = TAnswer::Give;
    QVariantMap ScreenshotResults, PickColorResults; // for TAnswer::Given
    QColor Picked = QColor(0x33, 0x66, 0xCC);
    QString Folder;
    QStringList Written; // the files given
    int ScreenshotCalls = 0;
    int PickColorCalls = 0;

    QDBusConnection Bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stand-in");

    QDBusObjectPath Answer(const QString &method, const QVariantMap &options,
                           const QDBusMessage &call)
    {
        QString sender = call.service().mid(1).replace('.', '_');
        const QString handle = "/org/freedesktop/portal/desktop/request/" + sender + '/'
            + options.value("handle_token").toString();
        const TAnswer answer = method == "Screenshot" ? ScreenshotAnswer : PickColorAnswer;
        ++(method == "PickColor" ? PickColorCalls : ScreenshotCalls);
        if (answer == TAnswer::Fail) {
            call.setDelayedReply(true);
            Bus.send(call.createErrorReply("org.freedesktop.DBus.Error.AccessDenied",
                                           "the stand-in portal says no"));
            return {};
        }
        uint response = answer == TAnswer::Cancel ? 1 : 2;
        QVariantMap results;
        if (answer == TAnswer::Given) {
            results = method == "Screenshot" ? ScreenshotResults : PickColorResults;
            response = 0;
        } else if (answer == TAnswer::Give && method == "Screenshot") {
            const QString path = Folder + QString("/Screenshot %1.png").arg(Written.size());
            QFile::copy(DesktopFile(), path);
            Written.append(path);
            results.insert("uri", QUrl::fromLocalFile(path).toString());
            response = 0;
        } else if (answer == TAnswer::Give) {
            QDBusArgument color;
            color.beginStructure();
            color << Picked.redF() << Picked.greenF() << Picked.blueF();
            color.endStructure();
            results.insert("color", QVariant::fromValue(color));
            response = 0;
        }
        if (answer != TAnswer::Never)
            QTimer::singleShot(50, this, [this, handle, response, results] {
                QDBusMessage signal = QDBusMessage::createSignal(
                    handle, "org.freedesktop.portal.Request", "Response");
                signal << response << results;
                Bus.send(signal);
            });
        return QDBusObjectPath(handle);
    }

    // Every screenshot given is a copy of this one, which stays as another file beside them;
    // made when first asked for, as a test of a large desktop asks for none.
    QString DesktopFile() const
    {
        const QString path = Folder + "/desktop.png";
        if (!QFile::exists(path))
            DesktopImage().save(path);
        return path;
    }
};

class TScreenshotAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    explicit TScreenshotAdaptor(TStandInPortal *portal) : QDBusAbstractAdaptor(portal) {}

public slots:
    QDBusObjectPath Screenshot(const QString &, const QVariantMap &options,
                               const QDBusMessage &call)
    {
        return static_cast<TStandInPortal *>(parent())->Answer("Screenshot", options, call);
    }
    QDBusObjectPath PickColor(const QString &, const QVariantMap &options,
                              const QDBusMessage &call)
    {
        return static_cast<TStandInPortal *>(parent())->Answer("PickColor", options, call);
    }
};

enum class TKWinAnswer { Give, Refuse, OtherTypes, FewerBytes, Never };

// KWin's screenshot interface: each screen's part of DesktopImage() in its device pixels, written
// to the pipe from a thread of its own after the reply, as KWin does, or answers as told.
class TStandInKWin : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KWin.ScreenShot2")

public:
    explicit TStandInKWin(QObject *object) : QDBusAbstractAdaptor(object)
    {
        // A reader that gives up closes the pipe under the writer, which must live on, as KWin.
        std::signal(SIGPIPE, SIG_IGN);
    }
    ~TStandInKWin() override
    {
        for (std::thread &writer : Writers)
            writer.join();
    }

    TKWinAnswer Answer = TKWinAnswer::Give;
    QStringList Names; // asked for
    QList<QVariantMap> Options;
    std::vector<std::thread> Writers;

public slots:
    QVariantMap CaptureScreen(const QString &name, const QVariantMap &options,
                              const QDBusUnixFileDescriptor &pipe, const QDBusMessage &call)
    {
        Names.append(name);
        Options.append(options);
        call.setDelayedReply(true);
        if (Answer == TKWinAnswer::Never)
            return {};
        if (Answer == TKWinAnswer::Refuse) {
            Bus().send(call.createErrorReply("org.kde.KWin.ScreenShot2.Error.NoAuthorized",
                                             "The process is not authorized to take a screenshot"));
            return {};
        }
        const auto screens = QGuiApplication::screens();
        const auto screen = std::find_if(screens.begin(), screens.end(),
                                         [&](QScreen *each) { return each->name() == name; });
        QRect desktop;
        for (const TMonitor &monitor : Monitors())
            desktop |= monitor.Logical;
        QImage image = screen == screens.end()
            ? QImage()
            : MonitorPart(DesktopImage(), desktop, (*screen)->geometry(),
                          (*screen)->devicePixelRatio())
                  .convertToFormat(QImage::Format_ARGB32);
        QVariantMap reply {{"type", "raw"},
                           {"format", uint(image.format())},
                           {"width", uint(image.width())},
                           {"height", uint(image.height())},
                           {"stride", uint(image.bytesPerLine())},
                           {"scale", (*screen)->devicePixelRatio()}};
        if (Answer == TKWinAnswer::OtherTypes)
            reply["width"] = image.width();
        Bus().send(call.createReply(QVariant(reply)));
        QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        if (Answer == TKWinAnswer::FewerBytes)
            bytes.chop(1);
        Writers.emplace_back([fd = dup(pipe.fileDescriptor()), bytes] {
            for (qsizetype at = 0; at < bytes.size();) {
                const ssize_t count = write(fd, bytes.constData() + at, size_t(bytes.size() - at));
                if (count <= 0)
                    break;
                at += count;
            }
            close(fd);
        });
        return {};
    }

    static QDBusConnection Bus()
    {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stand-in-kwin");
    }
};

int Run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments);
}

bool InWaylandSession()
{
    return qEnvironmentVariableIsSet("HUEVANE_VIRTUAL_INPUT");
}

// A key by its name for xdotool and its Linux code for the virtual keyboard.
struct TKey
{
    QString Name;
    int Code;
};
const TKey Right {"Right", 106};
const TKey Down {"Down", 108};
const TKey Return {"Return", 28};
const TKey Escape {"Escape", 1};

// The pointer and the keyboard of the desktop, used from outside the program.
class TInput
{
public:
    TInput()
    {
        if (InWaylandSession())
            Ready = FClient.emplace().Ready;
    }

    bool Ready = true;

    // Puts the pointer on a device pixel of a monitor.
    bool MoveTo(int monitor, const QPoint &device)
    {
        const TMonitor on = Monitors()[monitor];
        if (!InWaylandSession()) {
            const QPoint root = on.Device().topLeft() + device;
            return Run("xdotool", {"mousemove", QString::number(root.x()),
                                   QString::number(root.y())})
                == 0;
        }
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
        if (!InWaylandSession())
            return Run("xdotool", {"click", "3"}) == 0;
        return Send("press 273") && Send("release 273"); // the right button
    }

    bool Type(const QList<TKey> &keys)
    {
        if (!InWaylandSession()) {
            QStringList names {"key"};
            for (const TKey &key : keys)
                names << key.Name;
            return Run("xdotool", names) == 0;
        }
        return std::all_of(keys.begin(), keys.end(), [this](const TKey &key) {
            return Send(QString("key %1").arg(key.Code));
        });
    }

private:
    bool Send(const QString &line) { return FClient->Send(line); }

    std::optional<TInputClient> FClient;
};

} // namespace

// What both settings share: picks over the still image by click and by keys, and Escape.
class TestStillCapture : public QObject
{
    Q_OBJECT

protected:
    // The screen the next screenshot shows is ready.
    virtual void PrepareScreen() {}
    // The screenshot's file is gone, and only that file.
    virtual void CheckScreenshotRemoved() = 0;
    // Whether the pointer can rest on this device pixel.
    virtual bool PointerReaches(int /*monitor*/, const QPoint & /*device*/) const { return true; }
    // The way the desktop gives the stills by.
    virtual QString ExpectedWay() const = 0;
    // Takes away what PrepareScreen showed.
    virtual void ClearScreen() {}
    bool StillShown(TfrmColors &form) const;
    static bool Show(FormFixture &fixture);

    TInput Input;

private slots:
    void pickOnEveryMonitor_data();
    void pickOnEveryMonitor();
    void escapeTakesNothing();
    void captureAtStart();
    void pickFromCommandLine();
};

// Under Wayland an activation may take effect late and end the full-screen windows shown after
// it: the window is only shown there.
bool TestStillCapture::Show(FormFixture &fixture)
{
    if (!InWaylandSession())
        return fixture.Show();
    fixture.Form->show();
    return QTest::qWaitForWindowExposed(fixture.Form.get())
        && QTest::qWaitFor([&] { return !fixture.Form->btnCc->text().isEmpty(); });
}

bool TestStillCapture::StillShown(TfrmColors &form) const
{
    const auto &windows = form.StillCaptureWindows();
    return int(windows.size()) == QGuiApplication::screens().size()
        && std::all_of(windows.begin(), windows.end(),
                       [](const TCaptureOverlay *window) { return window->isExposed(); });
}

void TestStillCapture::pickOnEveryMonitor_data()
{
    QTest::addColumn<int>("monitor"); // from the left
    QTest::addColumn<QPoint>("device"); // on that monitor
    QTest::addColumn<QPoint>("keys"); // arrow key presses, right and down, before Return
    QTest::addColumn<int>("zoom");
    for (int monitor = 0; monitor < QGuiApplication::screens().size(); ++monitor) {
        QTest::addRow("monitor %d, click, zoom 8", monitor)
            << monitor << QPoint(102, 58) << QPoint() << 8;
        QTest::addRow("monitor %d, click at an odd pixel, zoom 1", monitor)
            << monitor << QPoint(333, 211) << QPoint() << 1;
        QTest::addRow("monitor %d, keys", monitor) << monitor << QPoint(200, 150) << QPoint(3, 1)
                                                   << 8;
    }
}

// The color of the device pixel picked, and the main window's picture around it, as at the zoom.
void TestStillCapture::pickOnEveryMonitor()
{
    QFETCH(int, monitor);
    QFETCH(QPoint, device);
    QFETCH(QPoint, keys);
    QFETCH(int, zoom);
    if (!PointerReaches(monitor, device))
        QSKIP("the pointer cannot rest on this pixel here; the keys reach it");
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    form.czoom->setCurrentIndex(zoom - 1);
    // Resting on the target while the still is taken, as a user who points and presses Alt+C:
    // no pointer drawn into the still may hide it.
    QVERIFY(Input.MoveTo(monitor, device));
    PrepareScreen();
    if (QTest::currentTestFailed())
        return;

    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QCOMPARE(form.btnStart->text(), "&Freeze");
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QCOMPARE(form.StillCaptureWindows().front()->title(), "Capture from screen");
    CheckScreenshotRemoved();
    QTest::qWait(500); // a click too soon after the windows appear may be lost

    QVERIFY(Input.MoveTo(monitor, device + QPoint(1, 1)) && Input.MoveTo(monitor, device));
    // The magnifier follows the pointer and the main window's picture with it.
    QTRY_COMPARE(form.imcap->Picture().pixel(66, 63), DeviceColor(monitor, device));
    const QPoint picked = device + keys;
    if (keys.isNull()) {
        QVERIFY(Input.Click());
    } else {
        QList<TKey> presses;
        presses.insert(0, keys.x(), Right);
        presses.insert(presses.size(), keys.y(), Down);
        QVERIFY(Input.Type(presses << Return));
    }
    const QRgb expected = DeviceColor(monitor, picked);
    QTRY_COMPARE(form.btnCc->text(), QColor(expected).name().toUpper());
    QVERIFY(form.StillCaptureWindows().empty());
    QCOMPARE(form.btnStart->text(), "&Capture");
    QCOMPARE(form.imcap->Tag, 2);
    const QImage &picture = form.imcap->Picture();
    QCOMPARE(picture.pixel(66, 63), expected);
    const int half = zoom == 8 ? 8 : 66;
    QCOMPARE(picture.pixel(0, 0), DeviceColor(monitor, picked - QPoint(half, zoom == 8 ? 8 : 63)));
}

void TestStillCapture::escapeTakesNothing()
{
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    fixture.Pick(1, 2, 3);
    PrepareScreen();
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QTest::qWait(500);
    QVERIFY(Input.MoveTo(0, QPoint(300, 300)));
    QTRY_VERIFY(form.imcap->HasPicture());
    QVERIFY(Input.Type({Escape}));
    QTRY_VERIFY(form.StillCaptureWindows().empty());
    QCOMPARE(form.btnStart->text(), "&Capture");
    QCOMPARE(form.btnCc->text(), "#010203");
    QVERIFY(fixture.Errors.isEmpty());
}

namespace {
// A device pixel on the last monitor, where the pointer rests also on KWin's scale-2 output.
const QPoint PickedPixel(334, 212);
} // namespace

// Started with --capture, the window waits for the capture over stills to be done with, so that
// it hides nothing the stills show, and comes with the color picked.
void TestStillCapture::captureAtStart()
{
    FormFixture fixture;
    TfrmColors &form = *fixture.Form;
    const int last = int(Monitors().size()) - 1;
    QVERIFY(Input.MoveTo(last, PickedPixel));
    PrepareScreen();
    if (QTest::currentTestFailed())
        return;
    form.ShowCapturing();
    QCOMPARE(form.btnStart->text(), "&Freeze");
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QVERIFY(!form.isVisible());
    QTest::qWait(500);
    QVERIFY(Input.MoveTo(last, PickedPixel + QPoint(1, 1)) && Input.MoveTo(last, PickedPixel));
    QVERIFY(Input.Click());
    QTRY_COMPARE(form.btnCc->text(), QColor(DeviceColor(last, PickedPixel)).name().toUpper());
    QVERIFY(form.isVisible());
    QVERIFY(form.StillCaptureWindows().empty());
    QVERIFY(fixture.Errors.isEmpty());
}

// The program started with --pick, without its window: the same capture windows, and the code of
// the pixel clicked on standard output.
void TestStillCapture::pickFromCommandLine()
{
    const int last = int(Monitors().size()) - 1;
    QVERIFY(Input.MoveTo(last, PickedPixel));
    PrepareScreen();
    if (QTest::currentTestFailed())
        return;
    TProgramRun program({"--pick"});
    QVERIFY2(program.CaptureShown(), program.Errors.constData());
    QCOMPARE(program.WayTaken(), ExpectedWay());
    ClearScreen(); // the windows show the stills, whatever the desktop stacks above them
    QTest::qWait(500);
    QVERIFY(Input.MoveTo(last, PickedPixel + QPoint(1, 1)) && Input.MoveTo(last, PickedPixel));
    QVERIFY(Input.Click());
    QVERIFY(program.Ended());
    QCOMPARE(program.Status, 0);
    QCOMPARE(QString::fromUtf8(program.Output),
             QColor(DeviceColor(last, PickedPixel)).name().toUpper() + '\n');
}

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
    form.SetCaptureTimeout(std::chrono::milliseconds(500));
    form.imcap->PictureToDrawOn().fill(qRgb(9, 8, 7));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The desktop gave no screenshot"));

    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QCOMPARE(form.btnStart->text(), "&Freeze");
    QTRY_COMPARE(form.btnStart->text(), "&Capture");
    QVERIFY(form.StillCaptureWindows().empty());
    QCOMPARE(Portal.PickColorCalls, portalThere ? 1 : 0);
    if (color.isEmpty()) {
        QCOMPARE(fixture.Errors, QStringList {"Cannot capture the screen: " + error + "."});
        QCOMPARE(form.btnCc->text(), "#000000");
    } else {
        QVERIFY(fixture.Errors.isEmpty());
        QCOMPARE(form.btnCc->text(), color);
    }
    QCOMPARE(form.imcap->Picture().pixel(66, 63), qRgb(9, 8, 7)); // the picture stays
    // Alive and able to capture again.
    Portal.ScreenshotAnswer = TAnswer::Give;
    form.SetCaptureTimeout(std::chrono::seconds(60));
    if (portalThere) {
        QTest::mouseClick(form.btnStart, Qt::LeftButton);
        QTRY_VERIFY(StillShown(form));
        QTest::mouseClick(form.btnStart, Qt::LeftButton); // the button still freezes
        QVERIFY(form.StillCaptureWindows().empty());
    }
}

// KWin on the bus, with the stand-in interface, for as long as it lives.
class TKWinOnBus
{
public:
    TKWinOnBus() : Interface(new TStandInKWin(&Object))
    {
        Registered = TStandInKWin::Bus().registerObject("/org/kde/KWin/ScreenShot2", &Object)
            && TStandInKWin::Bus().registerService("org.kde.KWin");
    }
    ~TKWinOnBus()
    {
        TStandInKWin::Bus().unregisterService("org.kde.KWin");
        TStandInKWin::Bus().unregisterObject("/org/kde/KWin/ScreenShot2");
    }

    QObject Object;
    TStandInKWin *Interface;
    bool Registered = false;
};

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

    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    qApp->removeEventFilter(&enter);
    QTest::qWait(500); // every request for the keys carried out
    QVERIFY(QGuiApplication::focusWindow());
    QCOMPARE(QGuiApplication::focusWindow()->screen(), enter.Screen);
    QVERIFY(Input.Type({Right, Return}));
    QTRY_COMPARE(form.btnCc->text(),
                 QColor(DeviceColor(last, device + QPoint(1, 0))).name().toUpper());
    QVERIFY(fixture.Errors.isEmpty());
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

    QTest::mouseClick(form.btnStart, Qt::LeftButton);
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
    QTest::qWait(500);
    QVERIFY(Input.MoveTo(last, device + QPoint(1, 1)) && Input.MoveTo(last, device));
    QVERIFY(Input.Click());
    QTRY_COMPARE(form.btnCc->text(), QColor(DeviceColor(last, device)).name().toUpper());
    QVERIFY(fixture.Errors.isEmpty());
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
    form.SetCaptureTimeout(std::chrono::milliseconds(500));

    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QCOMPARE(Portal.ScreenshotCalls, 1);
    QVERIFY(!kwin.Interface->Names.isEmpty());
    QVERIFY(fixture.Errors.isEmpty());
    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QVERIFY(form.StillCaptureWindows().empty());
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

// The peak of the resident memory since the last ResetPeakMemory(), in MiB; -1 where the system
// does not tell it.
void ResetPeakMemory()
{
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double PeakMemory()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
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
        ResetPeakMemory();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(form.btnStart, Qt::LeftButton);
        if (outcome == "still")
            QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(form.btnStart->text(), "&Capture", 30000);
        qInfo("%lld ms, peak memory %.0f MiB", clock.elapsed(), PeakMemory());
        QVERIFY2(watch.LongestStall() < 1000,
                 qPrintable(QString("the event loop stood still for %1 ms")
                                .arg(watch.LongestStall())));
    }
    if (outcome == "still") {
        QTest::qWait(500); // a click too soon after the windows appear may be lost
        QVERIFY(Input.MoveTo(Monitors().size() - 1, QPoint(20, 20)));
        QVERIFY(Input.Click());
        QTRY_COMPARE(form.btnCc->text(), QColor(shown).name().toUpper());
        QCOMPARE(Portal.PickColorCalls, 0);
        QVERIFY(fixture.Errors.isEmpty());
    } else if (outcome.startsWith('#')) {
        QCOMPARE(form.btnCc->text(), outcome);
        QVERIFY(fixture.Errors.isEmpty());
    } else {
        QCOMPARE(fixture.Errors, QStringList {outcome});
    }
    QVERIFY(form.StillCaptureWindows().empty());
    QCOMPARE(form.btnStart->text(), "&Capture");
    if (file == "link") { // the link alone removed
        QVERIFY(!QFileInfo(given).isSymLink());
        QVERIFY(QFile::exists(target));
    }
    if (file == "pipe") // what is not a regular file is left as it is
        QVERIFY(QFileInfo(given).exists());
}

// In the headless sway session with the real portal: its screenshot shows windows filling every
// monitor with the pattern; where its screenshots fail, its own color picker takes a click.
class TestStillCaptureInSession : public TestStillCapture
{
    Q_OBJECT

protected:
    void PrepareScreen() override;
    // The color the desktop shows at a device pixel of a monitor, or 0 where it cannot be read.
    virtual QRgb ShownAt(int monitor, const QPoint &device) = 0;
    // The first click of a new pointer may be lost: one on the empty desktop.
    virtual bool FirstClick() { return Input.MoveTo(0, QPoint(5, 5)) && Input.Click(); }
    void ClearScreen() override { Fills.clear(); }

    const QPoint Probe {40, 30}; // a device pixel where the windows' pattern shows

private slots:
    void initTestCase();
    void cleanup();

private:
    QList<std::shared_ptr<TMonitorFill>> Fills;
};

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
        auto fill = std::make_shared<TMonitorFill>(monitors[index].Screen, index, QPoint());
        fill->showFullScreen();
        Fills.append(fill);
    }
    for (int index = 0; index < monitors.size(); ++index)
        QTRY_COMPARE_WITH_TIMEOUT(ShownAt(index, Probe), DeviceColor(index, Probe), 10000);
}

// In the headless sway session: the compositor copies the screen itself; where that fails, the
// real portal's screenshot is taken, and where its screenshots fail too, its own color picker
// takes a click.
class TestStillCaptureInSway : public TestStillCaptureInSession
{
    Q_OBJECT

protected:
    QRgb ShownAt(int monitor, const QPoint &device) override;
    void PrepareScreen() override;
    void CheckScreenshotRemoved() override;
    // Makes the desktop's screenshots fail, or work again.
    virtual bool RefuseScreenshots(bool refused);
    // What the desktop asks, if anything, once a refused screenshot is requested.
    virtual void AnswerRefusal() { }
    // Why the capture failed when its picker is cancelled.
    virtual QString CancelledReason() const { return "the desktop refused the request"; }
    // Whether the compositor copies the screen itself.
    virtual bool OffersScreenCopy() const { return true; }
    QString ExpectedWay() const override
    {
        return OffersScreenCopy() ? "the compositor's screen copy" : "the portal's Screenshot";
    }

private slots:
    void desktopPickerFallback_data();
    void desktopPickerFallback();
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
    TestStillCaptureInSession::PrepareScreen();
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
    if (!OffersScreenCopy())
        QSKIP("no screen copy here: every capture goes through the portal");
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
    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(
        "org.freedesktop.portal.Desktop"));
    QTRY_VERIFY(!QFile::exists("/tmp/out.png")); // where this portal writes every one
    QTest::qWait(500);
    QVERIFY(Input.MoveTo(last, device + QPoint(1, 1)) && Input.MoveTo(last, device));
    QVERIFY(Input.Click());
    QTRY_COMPARE(form.btnCc->text(), QColor(DeviceColor(last, device)).name().toUpper());
    QVERIFY(fixture.Errors.isEmpty());
}

void TestStillCaptureInSway::desktopPickerFallback_data()
{
    QTest::addColumn<bool>("cancel"); // Escape instead of a click in the desktop's picker
    QTest::newRow("no screenshot, the desktop's picker takes a click") << false;
    QTest::newRow("no screenshot, the desktop's picker is cancelled") << true;
}

void TestStillCaptureInSway::desktopPickerFallback()
{
    QFETCH(bool, cancel);
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    fixture.Pick(1, 2, 3);
    form.imcap->PictureToDrawOn().fill(qRgb(9, 8, 7));
    const QPoint device(321, 123);
    QVERIFY(Input.MoveTo(0, device));
    PrepareScreen();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(RefuseScreenshots(true));
    const auto screenshotsWork = qScopeGuard([&] { RefuseScreenshots(false); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The desktop gave no screenshot"));

    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QCOMPARE(form.btnStart->text(), "&Freeze");
    AnswerRefusal();
    if (QTest::currentTestFailed())
        return;
    // The desktop's picker takes the input once it is up, which nothing here can see: again
    // until it answers.
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (form.btnStart->text() == "&Capture")
                return true;
            const bool sent = cancel ? Input.Type({Escape}) : Input.Click();
            QTest::qWait(500);
            return sent && form.btnStart->text() == "&Capture";
        },
        30000));
    QVERIFY(form.StillCaptureWindows().empty());
    if (cancel) {
        QCOMPARE(fixture.Errors,
                 QStringList {"Cannot capture the screen: " + CancelledReason() + '.'});
        QCOMPARE(form.btnCc->text(), "#010203");
    } else {
        QVERIFY(fixture.Errors.isEmpty());
        QCOMPARE(form.btnCc->text(), QColor(DeviceColor(0, device)).name().toUpper());
    }
    QCOMPARE(form.imcap->Picture().pixel(66, 63), qRgb(9, 8, 7)); // the picture stays
}

// In the headless GNOME Shell session with GNOME's portal, which asks the user before a program's
// first screenshot unless the permission store says yes for it, as run-in-gnome has it; a program
// outside a sandbox is known there by the empty app id. Refused, GNOME's own picker takes a click.
class TestStillCaptureInGnome : public TestStillCaptureInSway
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
    bool OffersScreenCopy() const override { return false; }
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
    TestStillCaptureInSway::PrepareScreen();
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

    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QTest::qWait(500);
    QVERIFY(Input.MoveTo(0, device + QPoint(1, 1)) && Input.MoveTo(0, device));
    QTRY_COMPARE(form.imcap->Picture().pixel(66, 63), DeviceColor(0, device));
    QVERIFY(Input.Click());
    QTRY_COMPARE(form.btnCc->text(), QColor(DeviceColor(0, device)).name().toUpper());
    QVERIFY(fixture.Errors.isEmpty());
    QVERIFY(changes > 0); // the portal's file came
    QTRY_VERIFY(pictures.isEmpty()); // and went
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    if (qEnvironmentVariable("HUEVANE_SESSION") == "kwin") {
        TestStillCaptureInKWin test;
        return QTest::qExec(&test, argc, argv);
    }
    if (qEnvironmentVariable("XDG_CURRENT_DESKTOP") == "GNOME") {
        TestStillCaptureInGnome test;
        return QTest::qExec(&test, argc, argv);
    }
    if (InWaylandSession()) {
        TestStillCaptureInSway test;
        return QTest::qExec(&test, argc, argv);
    }
    TestStillCaptureStandIn test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stillcapture.moc"
