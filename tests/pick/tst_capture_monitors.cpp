/*
 * Checks, with a real pointer on real monitors, that a capture tick reads its picture from the
 * monitor the pointer is on. The setup covers the monitors with pattern windows and waits until
 * their pixels can be grabbed, since the later colour checks depend on them staying up until
 * cleanup. A picture test then moves the pointer, waits until the screen object reports the new
 * position, runs one tick and compares the picture with the pattern's colours. The last test puts
 * a window of its own on the second monitor and checks that a tick leaves the image empty while
 * the pointer is inside it.
 */
#include "CaptureArea.h"
#include "Image.h"
#include "PatternWindow.h"
#include "XdoTool.h"
#include "Screen.h"

#include <QScreen>
#include <QtTest>

// Runs on a real X server split into two monitors of different sizes, M0 at (0, 0) 1024 x 768 and
// M1 at (1024, 0) 1280 x 1024, with the desktop below M0 shown by neither; in device pixels, at
// whatever scale factors each monitor has. A window fills each monitor with a pattern that tells
// every device pixel and its monitor.
namespace {
constexpr QRect M0(0, 0, 1024, 768);
constexpr QRect M1(1024, 0, 1280, 1024);
constexpr QSize PictureSize(133, 126);

} // namespace

class TestCaptureMonitors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void monitorsInDevicePixels();
    void pictureFromMonitorUnderPointer_data();
    void pictureFromMonitorUnderPointer();
    void nothingWhilePointerInsideWindowOnSecondMonitor();
    void cleanupTestCase();

private:
    TQtScreen Screen;
    QList<TPatternWindow *> Fills;
};

void TestCaptureMonitors::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QCOMPARE(QGuiApplication::screens().size(), 2);
    for (const QScreen *screen : QGuiApplication::screens())
        qInfo("%s: logical %d,%d %dx%d, device pixels per logical pixel %g",
              qPrintable(screen->name()), screen->geometry().x(), screen->geometry().y(),
              screen->geometry().width(), screen->geometry().height(),
              screen->devicePixelRatio());
    for (QScreen *screen : QGuiApplication::screens()) {
        // The index comes from the name, so the order of screens() does not matter. Colours count
        // from the desktop's origin: M1's first pixel has the colour of (1024, 0), not (0, 0).
        auto *fill = new TPatternWindow(screen, screen->name() == "M1" ? 1 : 0,
                                        DeviceGeometry(screen).topLeft());
        // Stored before the check below can return early, so cleanupTestCase still deletes it.
        Fills.append(fill);
        fill->show();
        QVERIFY(QTest::qWaitForWindowExposed(fill));
    }
    // Painted on the screen, not just exposed.
    QTRY_COMPARE(Screen.Grab(QRect(M0.bottomRight(), QSize(1, 1))).pixel(0, 0),
                 DeviceColor(0, M0.bottomRight()));
    QTRY_COMPARE(Screen.Grab(QRect(M1.bottomRight(), QSize(1, 1))).pixel(0, 0),
                 DeviceColor(1, M1.bottomRight()));
}

void TestCaptureMonitors::cleanupTestCase()
{
    qDeleteAll(Fills);
}

void TestCaptureMonitors::monitorsInDevicePixels()
{
    QList<QRect> monitors = Screen.Monitors();
    // Sorted by left edge, so the order in which Monitors() lists them does not matter.
    std::sort(monitors.begin(), monitors.end(),
              [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
    QCOMPARE(monitors, (QList<QRect> {M0, M1}));
    // Odd coordinates, which no whole logical position reaches at scale 2.
    QVERIFY(XdoMoveTo(QPoint(1301, 1001)));
    QCOMPARE(Screen.PointerPos(), QPoint(1301, 1001));
}

void TestCaptureMonitors::pictureFromMonitorUnderPointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("monitor");
    QTest::addColumn<QRect>("source");
    // Half the source is 66 x 63 at zoom 1 and 8 x 8 at zoom 8. Here 1020 - 66 = 954 would end
    // past 1024, so the area moves left to 1024 - 132 = 892.
    QTest::newRow("M0 by the border") << QPoint(1020, 400) << 1 << 0 << QRect(892, 337, 132, 126);
    QTest::newRow("M1 by the border") << QPoint(1025, 401) << 1 << 1 << QRect(1024, 338, 132, 126);
    QTest::newRow("M1 by the border, zoom 8")
        << QPoint(1027, 401) << 8 << 1 << QRect(1024, 393, 16, 16);
    QTest::newRow("M0 bottom-right") << QPoint(1023, 767) << 1 << 0 << QRect(892, 642, 132, 126);
    QTest::newRow("M1 bottom-right") << QPoint(2303, 1023) << 8 << 1 << QRect(2288, 1008, 16, 16);
    // Below M0 nothing is shown: the nearest monitor is M0 here.
    QTest::newRow("below M0") << QPoint(500, 900) << 1 << 0 << QRect(434, 642, 132, 126);
    QTest::newRow("M1 beside the part below M0")
        << QPoint(1030, 1000) << 1 << 1 << QRect(1024, 898, 132, 126);
}

// Every pixel of the picture comes from the monitor under the pointer, from the area kept on it.
void TestCaptureMonitors::pictureFromMonitorUnderPointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, zoom);
    QFETCH(int, monitor);
    QFETCH(QRect, source);
    QVERIFY(XdoMoveTo(pointer));
    // The tick reads the pointer itself, so it must not run before the move has arrived.
    QTRY_COMPARE(Screen.PointerPos(), pointer);
    TImage image;
    image.resize(PictureSize);
    // An empty window frame contains no point, so the pointer never counts as inside it.
    CaptureTick(Screen, QRect(), zoom, image);
    QVERIFY(image.HasPicture());
    const QImage &picture = image.Picture();
    // The two opposite corners pin the source's place and size; the loop then rules out the other
    // monitor in between.
    QCOMPARE(picture.pixel(0, 0), DeviceColor(monitor, source.topLeft()));
    QCOMPARE(picture.pixel(132, 125), DeviceColor(monitor, source.bottomRight()));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (MonitorOfColor(picture.pixel(x, y)) != monitor)
                QFAIL(qPrintable(QString("picture pixel (%1, %2) is from another monitor")
                                     .arg(x)
                                     .arg(y)));
}

void TestCaptureMonitors::nothingWhilePointerInsideWindowOnSecondMonitor()
{
    QScreen *second = QGuiApplication::screens().at(0)->name() == "M1"
        ? QGuiApplication::screens().at(0)
        : QGuiApplication::screens().at(1);
    QWidget window;
    // Without a frame, frameGeometry() equals the geometry set below, which the check of the
    // top-left corner relies on.
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setScreen(second);
    window.setGeometry(QRect(second->geometry().topLeft() + QPoint(100, 100), QSize(200, 150)));
    auto *image = new TImage(&window);
    image->setGeometry(QRect(QPoint(0, 0), PictureSize));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = Screen.FromLogical(window.frameGeometry());
    QCOMPARE(frame.topLeft(), M1.topLeft() + QPoint(100, 100) * second->devicePixelRatio());
    // Both corners belong to the frame, as bottomRight() is its last pixel, not one past it.
    for (const QPoint &inside : {frame.topLeft(), frame.bottomRight()}) {
        QVERIFY(XdoMoveTo(inside));
        QTRY_COMPARE(Screen.PointerPos(), inside);
        CaptureTick(Screen, frame, 1, *image);
        QVERIFY(!image->HasPicture());
    }
    // One pixel past the corner is already outside. This tick comes last because the image then
    // keeps its picture.
    const QPoint outside = frame.bottomRight() + QPoint(1, 1);
    QVERIFY(XdoMoveTo(outside));
    QTRY_COMPARE(Screen.PointerPos(), outside);
    CaptureTick(Screen, frame, 1, *image);
    QVERIFY(image->HasPicture());
}

QTEST_MAIN(TestCaptureMonitors)
#include "tst_capture_monitors.moc"
