#include "CaptureArea.h"
#include "Image.h"
#include "PatternWindow.h"
#include "Screen.h"
#include "XdoTool.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

// Runs on a real X server, at scale 1 and with QT_SCALE_FACTOR 2 (one logical pixel is 2 x 2
// device pixels), 1.25 and 1.5. Positions of windows and the pointer are logical.
namespace {
constexpr QRect PatternGeometry(10, 10, 160, 140);
constexpr QPoint PointerOverPattern(90, 80);
constexpr QPoint HostPosition(250, 200);
constexpr QSize PictureSize(133, 126);

// Stands for the main window: a top-level window holding the image.
struct THost
{
    QWidget Window;
    TImage *Image;

    THost() : Image(new TImage(&Window))
    {
        Window.setWindowFlag(Qt::FramelessWindowHint);
        Window.setGeometry(QRect(HostPosition, PictureSize));
        Image->setGeometry(QRect(QPoint(0, 0), PictureSize));
        Image->NativePointerPos = NativePointerPos; // as the window sets it
    }
};
} // namespace

class TestCaptureX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void displayAndPointerInDevicePixels();
    void grabReadsDevicePixels();
    void zoomEightPointerPixelFillsCentreBlock();
    void nothingWhilePointerInsideWindow();
    void clickPicksShownPixel_data();
    void clickPicksShownPixel();
    void cleanupTestCase();

private:
    QPoint PatternDevicePos(const QPoint &logicalOffset) const;
    void WaitUntilShown(const TImage &image);

    qreal Ratio = 1;
    TQtScreen Screen;
    TPatternWindow *Pattern = nullptr;
};

void TestCaptureX11::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    Ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    qInfo("device pixels per logical pixel: %g", Ratio);
    Pattern = new TPatternWindow(QGuiApplication::primaryScreen(), PatternGeometry, 0);
    Pattern->show();
    QVERIFY(QTest::qWaitForWindowExposed(Pattern));
    // Painted on the screen, not just exposed.
    const QPoint origin = PatternDevicePos(QPoint());
    QTRY_COMPARE(Screen.Grab(QRect(origin + QPoint(5, 6), QSize(1, 1))).pixel(0, 0),
                 DeviceColor(0, QPoint(5, 6)));
}

void TestCaptureX11::cleanupTestCase()
{
    delete Pattern;
}

QPoint TestCaptureX11::PatternDevicePos(const QPoint &logicalOffset) const
{
    return Screen.FromLogical(QRect(PatternGeometry.topLeft() + logicalOffset, QSize(1, 1)))
        .topLeft();
}

void TestCaptureX11::WaitUntilShown(const TImage &image)
{
    const QRect device = Screen.FromLogical(QRect(image.mapToGlobal(QPoint()), image.size()));
    QTRY_COMPARE(Screen.Grab(QRect(device.bottomRight(), QSize(1, 1))).pixel(0, 0),
                 image.Picture().pixel(132, 125));
}

void TestCaptureX11::displayAndPointerInDevicePixels()
{
    QCOMPARE(Screen.Monitors(), QList<QRect> {QRect(0, 0, 1024, 768)}); // the server's screen
    QCursor::setPos(QPoint(200, 150));
    QCOMPARE(Screen.PointerPos(), QPoint(qRound(200 * Ratio), qRound(150 * Ratio)));
    // Odd device positions too, which have no logical position of their own at scale 2.
    QVERIFY(XdoMoveTo(QPoint(301, 221)));
    QCOMPARE(Screen.PointerPos(), QPoint(301, 221));
    // Both edges rounded, so at fractional scales the size may differ from the scaled size.
    const auto device = [this](int logical) { return qRound(logical * Ratio); };
    QCOMPARE(Screen.FromLogical(QRect(10, 20, 30, 40)),
             QRect(QPoint(device(10), device(20)), QPoint(device(40) - 1, device(60) - 1)));
}

// Also at odd device offsets, which no logical position reaches at scale 2.
void TestCaptureX11::grabReadsDevicePixels()
{
    const QPoint origin = PatternDevicePos(QPoint());
    const QImage pixels = Screen.Grab(QRect(origin + QPoint(3, 5), QSize(7, 9)));
    QCOMPARE(pixels.size(), QSize(7, 9));
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            QCOMPARE(pixels.pixel(x, y), DeviceColor(0, QPoint(3 + x, 5 + y)));
}

void TestCaptureX11::zoomEightPointerPixelFillsCentreBlock()
{
    THost host;
    QCursor::setPos(PatternGeometry.topLeft() + PointerOverPattern);
    const QPoint pointer = Screen.PointerPos() - PatternDevicePos(QPoint()); // in the pattern
    CaptureTick(Screen, Screen.FromLogical(host.Window.frameGeometry()), 8, *host.Image);
    QVERIFY(host.Image->HasPicture());
    const QImage &picture = host.Image->Picture();
    for (int y = 63; y <= 70; ++y)
        for (int x = 66; x <= 74; ++x)
            QCOMPARE(picture.pixel(x, y), DeviceColor(0, pointer));
    QCOMPARE(picture.pixel(65, 63), DeviceColor(0, QPoint(pointer.x() - 1, pointer.y())));
    QCOMPARE(picture.pixel(75, 71), DeviceColor(0, QPoint(pointer.x() + 1, pointer.y() + 1)));
    QCOMPARE(picture.pixel(0, 0), DeviceColor(0, QPoint(pointer.x() - 8, pointer.y() - 8)));
    QCOMPARE(picture.pixel(132, 125), DeviceColor(0, QPoint(pointer.x() + 7, pointer.y() + 7)));
}

void TestCaptureX11::nothingWhilePointerInsideWindow()
{
    THost host;
    host.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.Window));
    const QRect logicalFrame = host.Window.frameGeometry();
    const QRect frame = Screen.FromLogical(logicalFrame);
    for (const QPoint &corner : {logicalFrame.topLeft(), logicalFrame.bottomRight()}) {
        QCursor::setPos(corner);
        QVERIFY(frame.contains(Screen.PointerPos()));
        CaptureTick(Screen, frame, 1, *host.Image);
        QVERIFY(!host.Image->HasPicture());
    }
    QCursor::setPos(PatternGeometry.topLeft() + PointerOverPattern);
    CaptureTick(Screen, frame, 1, *host.Image);
    QVERIFY(host.Image->HasPicture());
}

void TestCaptureX11::clickPicksShownPixel_data()
{
    QTest::addColumn<QPoint>("offset"); // device pixels from the image's top-left
    QTest::newRow("even") << QPoint(40, 40);
    QTest::newRow("odd") << QPoint(21, 33);
    QTest::newRow("odd, far") << QPoint(101, 57);
}

void TestCaptureX11::clickPicksShownPixel()
{
    QFETCH(QPoint, offset);
    THost host;
    host.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.Window));
    QCursor::setPos(PatternGeometry.topLeft() + PointerOverPattern);
    CaptureTick(Screen, Screen.FromLogical(host.Window.frameGeometry()), 1, *host.Image);
    WaitUntilShown(*host.Image);

    QList<QPoint> downs;
    host.Image->OnMouseDown = [&](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        downs.append(QPoint(x, y));
    };
    const QRect image
        = Screen.FromLogical(QRect(host.Image->mapToGlobal(QPoint()), host.Image->size()));
    const QPoint click = image.topLeft() + offset;
    QVERIFY(XdoMoveTo(click, {"click", "1"}));
    QTRY_COMPARE(downs.size(), 1);
    const QRgb shown = Screen.Grab(QRect(click, QSize(1, 1))).pixel(0, 0);
    QCOMPARE(host.Image->Picture().pixel(downs[0]), shown);
    // The device pixel, not the logical one, chose it (at fractional scales the image's
    // top-left corner may lie between device pixels, so the block edges shift).
    if (Ratio == std::floor(Ratio))
        QCOMPARE(downs[0], QPoint(offset.x() / Ratio, offset.y() / Ratio));
}

QTEST_MAIN(TestCaptureX11)
#include "tst_capture_x11.moc"
