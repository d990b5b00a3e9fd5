#include "CaptureOverlay.h"
#include "FormFixture.h"
#include "MonitorFill.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QProcess>
#include <QTemporaryDir>

// The capture over a still image, as under Wayland, on a real X server that pretends to be one
// (WAYLAND_DISPLAY set, where grabs would be black), against a stand-in desktop portal on a
// private session bus. The windows are clicked and typed into from outside with xdotool, in
// device pixels; the server may be split into two monitors at different scales.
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

int Run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments);
}

void MoveTo(const QPoint &root)
{
    QCOMPARE(Run("xdotool", {"mousemove", QString::number(root.x()), QString::number(root.y())}),
             0);
}
} // namespace

class TestStillCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pickOnEveryMonitor_data();
    void pickOnEveryMonitor();
    void escapeTakesNothing();
    void fallbackAndErrors_data();
    void fallbackAndErrors();

private:
    bool StillShown(TfrmColors &form) const;

    TStandInPortal Portal;
    QTemporaryDir Folder;
};

void TestStillCapture::initTestCase()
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

void TestStillCapture::init()
{
    Portal.ScreenshotAnswer = TAnswer::Give;
    Portal.PickColorAnswer = TAnswer::Give;
    Portal.PickColorCalls = 0;
    // Owned only while a test wants the portal there.
    QVERIFY(Portal.Bus.registerService("org.freedesktop.portal.Desktop"));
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
    FormFixture fixture;
    QVERIFY(fixture.Show());
    TfrmColors &form = *fixture.Form;
    form.czoom->setCurrentIndex(zoom - 1);
    const QRect monitorDevice = Monitors()[monitor].Device();
    MoveTo(monitorDevice.topLeft() + QPoint(500, 400)); // away from where it will click

    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QCOMPARE(form.btnStart->text(), "&Freeze");
    QTRY_VERIFY(StillShown(form));
    QCOMPARE(form.StillCaptureWindows().front()->title(), "Capture from screen");
    QTRY_VERIFY(!QFile::exists(Portal.Written.last())); // read once, then removed
    QVERIFY(QFile::exists(Folder.filePath("desktop.png")));

    MoveTo(monitorDevice.topLeft() + device);
    // The magnifier follows the pointer and the main window's picture with it.
    QTRY_COMPARE(form.imcap->Picture().pixel(66, 63), DeviceColor(monitor, device));
    const QPoint picked = device + keys;
    if (keys.isNull()) {
        QCOMPARE(Run("xdotool", {"click", "3"}), 0);
    } else {
        QStringList presses {"key"};
        for (int step = 0; step < keys.x(); ++step)
            presses << "Right";
        for (int step = 0; step < keys.y(); ++step)
            presses << "Down";
        QCOMPARE(Run("xdotool", presses << "Return"), 0);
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
    QVERIFY(Portal.Written.size() >= 1);
}

void TestStillCapture::escapeTakesNothing()
{
    FormFixture fixture;
    QVERIFY(fixture.Show());
    TfrmColors &form = *fixture.Form;
    fixture.Pick(1, 2, 3);
    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QTRY_VERIFY(StillShown(form));
    MoveTo(Monitors()[0].Device().topLeft() + QPoint(300, 300));
    QTRY_VERIFY(form.imcap->HasPicture());
    QCOMPARE(Run("xdotool", {"key", "Escape"}), 0);
    QTRY_VERIFY(form.StillCaptureWindows().empty());
    QCOMPARE(form.btnStart->text(), "&Capture");
    QCOMPARE(form.btnCc->text(), "#010203");
    QVERIFY(fixture.Errors.isEmpty());
}

void TestStillCapture::fallbackAndErrors_data()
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

void TestStillCapture::fallbackAndErrors()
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
    QVERIFY(fixture.Show());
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

QTEST_MAIN(TestStillCapture)
#include "tst_stillcapture.moc"
