#include "CaptureOverlay.h"
#include "FormFixture.h"
#include "MonitorFill.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QProcess>
#include <QTemporaryDir>

// The capture over a still image, as under Wayland, driven from outside the program in device
// pixels, on one monitor or on two at different scales. Two settings:
// - a real X server that pretends to be Wayland (WAYLAND_DISPLAY set, where grabs would be black),
//   a stand-in desktop portal on a private session bus, xdotool for the pointer and the keys;
// - where HUEVANE_VIRTUAL_INPUT names the input client of tests/wayland: a real headless Wayland
//   session with the real desktop portal (run-in-sway, or run-in-gnome where XDG_CURRENT_DESKTOP
//   is GNOME), whose screenshot shows windows filling each monitor with a pattern, the pointer
//   and the keys coming from that client.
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
    std::sort(monitors.begin(), monitors.end(),
              [](const TMonitor &a, const TMonitor &b) { return a.Logical.x() < b.Logical.x(); });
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
                               DeviceColor(index,
                                           QPoint(int((x - area.left()) / block),
                                                  int((y - area.top()) / block))));
    }
    return image;
}

enum class TAnswer { Give, Refuse, Cancel, Fail, Never };

// The portal's two interfaces on one object, answering as told.
class TStandInPortal : public QObject
{
public:
    TAnswer ScreenshotAnswer = TAnswer::Give;
    TAnswer PickColorAnswer = TAnswer::Give;
    QColor Picked = QColor(0x33, 0x66, 0xCC);
    QString Folder;
    QStringList Written; // the files given
    int PickColorCalls = 0;

    QDBusConnection Bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stand-in");

    QDBusObjectPath Answer(const QString &method, const QVariantMap &options,
                           const QDBusMessage &call)
    {
        QString sender = call.service().mid(1).replace('.', '_');
        const QString handle = "/org/freedesktop/portal/desktop/request/" + sender + '/'
            + options.value("handle_token").toString();
        const TAnswer answer = method == "Screenshot" ? ScreenshotAnswer : PickColorAnswer;
        if (method == "PickColor")
            ++PickColorCalls;
        if (answer == TAnswer::Fail) {
            call.setDelayedReply(true);
            Bus.send(call.createErrorReply("org.freedesktop.DBus.Error.AccessDenied",
                                           "the stand-in portal says no"));
            return {};
        }
        uint response = answer == TAnswer::Cancel ? 1 : 2;
        QVariantMap results;
        if (answer == TAnswer::Give && method == "Screenshot") {
            const QString path = Folder + QString("/Screenshot %1.png").arg(Written.size());
            QFile::copy(Folder + "/desktop.png", path);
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
};

class TScreenshotAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    explicit TScreenshotAdaptor(TStandInPortal *portal) : QDBusAbstractAdaptor(portal) { }

public slots:
    QDBusObjectPath Screenshot(const QString &, const QVariantMap &options,
                               const QDBusMessage &call)
    {
        return static_cast<TStandInPortal *>(parent())->Answer("Screenshot", options, call);
    }
    QDBusObjectPath PickColor(const QString &, const QVariantMap &options, const QDBusMessage &call)
    {
        return static_cast<TStandInPortal *>(parent())->Answer("PickColor", options, call);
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

bool InGnome()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP") == "GNOME";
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
        if (!InWaylandSession())
            return;
        FClient.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FClient.start(qEnvironmentVariable("HUEVANE_VIRTUAL_INPUT"), {});
        Ready = FClient.waitForReadyRead(10000) && FClient.readLine() == "ready\n";
    }

    ~TInput()
    {
        FClient.closeWriteChannel();
        FClient.waitForFinished(5000);
    }

    bool Ready = true;

    // Puts the pointer on a device pixel of a monitor.
    bool MoveTo(int monitor, const QPoint &device)
    {
        const TMonitor on = Monitors()[monitor];
        if (!InWaylandSession()) {
            const QPoint root = on.Device().topLeft() + device;
            return Run("xdotool",
                       {"mousemove", QString::number(root.x()), QString::number(root.y())})
                == 0;
        }
        // On a grid of half logical pixels over the whole layout, which reaches the device
        // pixels of a scale-2 monitor: the centre of the device pixel, rounded down.
        QRect layout;
        for (const TMonitor &each : Monitors())
            layout |= each.Logical;
        const QPointF logical = QPointF(on.Logical.topLeft() - layout.topLeft())
            + (QPointF(device) + QPointF(0.5, 0.5)) / on.Ratio;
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
    bool Send(const QString &line)
    {
        FClient.write((line + '\n').toUtf8());
        return FClient.waitForReadyRead(10000) && FClient.readLine() == "ok\n";
    }

    QProcess FClient;
};

// GNOME Shell's own screenshot of one pixel, which its test session lets any caller take.
QRgb ShownByShell(const QPoint &logical)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("pixel.png");
    QDBusInterface shell("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                         "org.gnome.Shell.Screenshot");
    const QDBusMessage reply
        = shell.call("ScreenshotArea", logical.x(), logical.y(), 1, 1, false, file);
    const QImage pixel(file);
    return reply.type() == QDBusMessage::ReplyMessage && !pixel.isNull() ? pixel.pixel(0, 0) : 0;
}

// The color the desktop shows at a device pixel of a monitor, as its screenshot tool reads it.
QRgb ShownAt(int monitor, const QPoint &device)
{
    const TMonitor on = Monitors()[monitor];
    const QPoint logical = on.Logical.topLeft() + device / on.Ratio;
    if (InGnome())
        return ShownByShell(logical);
    QProcess grim;
    grim.start("grim",
               {"-g", QString("%1,%2 1x1").arg(logical.x()).arg(logical.y()), "-t", "ppm", "-"});
    if (!grim.waitForFinished(10000) || grim.exitCode() != 0)
        return 0;
    return QImage::fromData(grim.readAllStandardOutput(), "PPM").pixel(0, 0);
}
} // namespace

// What both settings share: picks over the still image by click and by keys, and Escape.
class TestStillCapture : public QObject
{
    Q_OBJECT

protected:
    // The screen the next screenshot shows is ready.
    virtual void PrepareScreen() { }
    // The screenshot's file is gone, and only that file.
    virtual void CheckScreenshotRemoved() = 0;
    bool StillShown(TfrmColors &form) const;
    static bool Show(FormFixture &fixture);

    TInput Input;

private slots:
    void pickOnEveryMonitor_data();
    void pickOnEveryMonitor();
    void escapeTakesNothing();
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
            << monitor << QPoint(101, 57) << QPoint() << 8;
        QTest::addRow("monitor %d, click at an odd pixel, zoom 1", monitor)
            << monitor << QPoint(333, 211) << QPoint() << 1;
        QTest::addRow("monitor %d, keys", monitor)
            << monitor << QPoint(200, 150) << QPoint(3, 1) << 8;
    }
}

// The color of the device pixel picked, and the main window's picture around it, as at the zoom.
void TestStillCapture::pickOnEveryMonitor()
{
    QFETCH(int, monitor);
    QFETCH(QPoint, device);
    QFETCH(QPoint, keys);
    QFETCH(int, zoom);
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    form.czoom->setCurrentIndex(zoom - 1);
    QVERIFY(Input.MoveTo(monitor, QPoint(500, 300))); // away from where it will click
    PrepareScreen();
    if (QTest::currentTestFailed())
        return;

    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QCOMPARE(form.btnStart->text(), "&Freeze");
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QCOMPARE(form.StillCaptureWindows().front()->title(), "Capture from screen");
    CheckScreenshotRemoved();
    QTest::qWait(500); // a click too soon after the windows appear may be lost

    QVERIFY(Input.MoveTo(monitor, device));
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

// On X11 posing as Wayland, against the stand-in portal: its screenshot is DesktopImage(), and it
// answers the way a test tells it, down to not at all.
class TestStillCaptureStandIn : public TestStillCapture
{
    Q_OBJECT

protected:
    void CheckScreenshotRemoved() override;

private slots:
    void initTestCase();
    void init();
    void fallbackAndErrors_data();
    void fallbackAndErrors();

private:
    TStandInPortal Portal;
    QTemporaryDir Folder;
};

void TestStillCaptureStandIn::initTestCase()
{
    QVERIFY(ScreenNeedsPortal());
    QVERIFY(Folder.isValid());
    Portal.Folder = Folder.path();
    // Every screenshot given is a copy of this one, which stays as another file beside them.
    QVERIFY(DesktopImage().save(Folder.filePath("desktop.png")));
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
    Portal.PickColorCalls = 0;
    // Owned only while a test wants the portal there.
    QVERIFY(Portal.Bus.registerService("org.freedesktop.portal.Desktop"));
}

void TestStillCaptureStandIn::CheckScreenshotRemoved()
{
    QTRY_VERIFY(!QFile::exists(Portal.Written.last())); // read once, then removed
    QVERIFY(QFile::exists(Folder.filePath("desktop.png")));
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
        << true << int(A::Refuse) << int(A::Give) << "#3366CC"
        << "";
    QTest::newRow("cancelled, desktop picker gives a color")
        << true << int(A::Cancel) << int(A::Give) << "#3366CC"
        << "";
    QTest::newRow("no answer, desktop picker gives a color")
        << true << int(A::Never) << int(A::Give) << "#3366CC"
        << "";
    QTest::newRow("error, desktop picker gives a color")
        << true << int(A::Fail) << int(A::Give) << "#3366CC"
        << "";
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
    form.CapturePortal->Timeout = std::chrono::milliseconds(500);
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
    form.CapturePortal->Timeout = std::chrono::seconds(60);
    if (portalThere) {
        QTest::mouseClick(form.btnStart, Qt::LeftButton);
        QTRY_VERIFY(StillShown(form));
        QTest::mouseClick(form.btnStart, Qt::LeftButton); // the button still freezes
        QVERIFY(form.StillCaptureWindows().empty());
    }
}

// GNOME's portal asks the user before a program's first screenshot unless the permission store
// says yes for it, as run-in-gnome has it; a program outside a sandbox is known there by the empty
// app id.
bool StoreScreenshotPermission(bool granted)
{
    QDBusInterface store("org.freedesktop.impl.portal.PermissionStore",
                         "/org/freedesktop/impl/portal/PermissionStore",
                         "org.freedesktop.impl.portal.PermissionStore");
    const QDBusMessage reply = granted
        ? store.call("SetPermission", "screenshot", true, "screenshot", "", QStringList {"yes"})
        : store.call("DeletePermission", "screenshot", "screenshot", "");
    return reply.type() == QDBusMessage::ReplyMessage;
}

// In a headless session with the real portal: its screenshot shows windows filling every monitor
// with the pattern; where its screenshots fail (sway) or are denied (GNOME), its own color picker
// takes a click.
class TestStillCaptureInSession : public TestStillCapture
{
    Q_OBJECT

protected:
    void PrepareScreen() override;
    void CheckScreenshotRemoved() override;

private slots:
    void initTestCase();
    void cleanup();
    void desktopPickerFallback_data();
    void desktopPickerFallback();

private:
    void DenyScreenshot();

    const QPoint Probe {40, 30}; // a device pixel where the windows' pattern shows
    QList<std::shared_ptr<TMonitorFill>> Fills;
};

void TestStillCaptureInSession::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), "wayland");
    QVERIFY(ScreenNeedsPortal());
    QVERIFY(Input.Ready);
    // The first click of a new pointer may be lost: one on the empty desktop. GNOME's input client
    // makes its own, with the left button, which opens no menu there.
    if (!InGnome())
        QVERIFY(Input.MoveTo(0, QPoint(5, 5)) && Input.Click());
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
    // GNOME may keep a new window below the focused one, the main window, which it centres over
    // pixels picked: the main window is minimized there.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (InGnome() && qobject_cast<TfrmColors *>(window))
            window->showMinimized();
    const QList<TMonitor> monitors = Monitors();
    for (int index = 0; index < monitors.size(); ++index) {
        auto fill = std::make_shared<TMonitorFill>(monitors[index].Screen, index, QPoint());
        fill->showFullScreen();
        Fills.append(fill);
    }
    for (int index = 0; index < monitors.size(); ++index) {
        QTRY_COMPARE_WITH_TIMEOUT(ShownAt(index, Probe), DeviceColor(index, Probe), 10000);
        // Over the centre too, where GNOME puts the main window.
        const QPoint centre = monitors[index].Device().center();
        if (InGnome())
            QTRY_COMPARE_WITH_TIMEOUT(ShownAt(index, centre), DeviceColor(index, centre), 10000);
    }
}

void TestStillCaptureInSession::CheckScreenshotRemoved()
{
    if (InGnome()) // into the Pictures folder, or the home folder where there is none
        QTRY_VERIFY(QDir::home().entryList({"Screenshot*.png"}, QDir::Files).isEmpty());
    else
        QTRY_VERIFY(!QFile::exists("/tmp/out.png")); // where this portal writes every one
}

// Answers GNOME's "Allow Applications to Take Screenshots?" with its focused button, Deny, once the
// dialog dims the screen.
void TestStillCaptureInSession::DenyScreenshot()
{
    QTRY_VERIFY_WITH_TIMEOUT(ShownAt(0, Probe) != DeviceColor(0, Probe), 20000);
    QVERIFY(Input.Type({Return}));
    QTRY_COMPARE_WITH_TIMEOUT(ShownAt(0, Probe), DeviceColor(0, Probe), 10000);
}

void TestStillCaptureInSession::desktopPickerFallback_data()
{
    QTest::addColumn<bool>("cancel"); // Escape instead of a click in the desktop's picker
    QTest::newRow("no screenshot, the desktop's picker takes a click") << false;
    QTest::newRow("no screenshot, the desktop's picker is cancelled") << true;
}

void TestStillCaptureInSession::desktopPickerFallback()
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
    // Sway's screenshots fail while this file exists; GNOME asks the user when no permission is
    // stored, and is answered Deny.
    const QString failing = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/screenshots-fail";
    QVERIFY(InGnome() ? StoreScreenshotPermission(false)
                      : QFile(failing).open(QIODevice::WriteOnly));
    const auto screenshotsWork = qScopeGuard(
        [&] { InGnome() ? StoreScreenshotPermission(true) : QFile::remove(failing); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The desktop gave no screenshot"));

    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QCOMPARE(form.btnStart->text(), "&Freeze");
    if (InGnome())
        DenyScreenshot();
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
        const QString reason
            = InGnome() ? "the request was cancelled" : "the desktop refused the request";
        QCOMPARE(fixture.Errors, QStringList {"Cannot capture the screen: " + reason + '.'});
        QCOMPARE(form.btnCc->text(), "#010203");
    } else {
        QVERIFY(fixture.Errors.isEmpty());
        QCOMPARE(form.btnCc->text(), QColor(DeviceColor(0, device)).name().toUpper());
    }
    QCOMPARE(form.imcap->Picture().pixel(66, 63), qRgb(9, 8, 7)); // the picture stays
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    if (InWaylandSession()) {
        TestStillCaptureInSession test;
        return QTest::qExec(&test, argc, argv);
    }
    TestStillCaptureStandIn test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stillcapture.moc"
