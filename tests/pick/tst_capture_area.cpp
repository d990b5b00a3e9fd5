#include "CaptureArea.h"
#include "Image.h"
#include "MonitorPart.h"
#include "Screen.h"

#include <QPainter>
#include <QtTest>

namespace {
constexpr QSize PictureSize(133, 126);
constexpr QRect Single(0, 0, 1024, 768);
// Two monitors side by side, the right one taller and lower, at device pixels of their own.
constexpr QRect Left(0, 100, 1024, 768);
constexpr QRect Right(1024, 0, 2560, 1440);

// A colour that tells every pixel of a 1024 x 768 desktop from every other.
QRgb DesktopColor(int x, int y)
{
    return qRgb(x % 256, y % 256, x / 256 * 4 + y / 256);
}

QImage Pattern(QSize size, int step = 1)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, step == 1 ? DesktopColor(x, y) : qRgb(x * step, y * step, 99));
    return image;
}

class TFakeScreen : public TScreen
{
public:
    QImage Desktop = Pattern(Single.size());
    QList<QRect> Screens {Single};
    QPoint Pointer;
    bool Refuse = false;
    QList<QRect> Grabs;

    QPoint PointerPos() const override { return Pointer; }
    QList<QRect> Monitors() const override { return Screens; }
    QImage Grab(const QRect &area) override
    {
        Grabs.append(area);
        return Refuse ? QImage() : Desktop.copy(area);
    }
};

// The source pixel whose block holds pictureIndex, given where each block starts.
int BlockOf(int pictureIndex, const QList<int> &firsts)
{
    int block = 0;
    while (block + 1 < firsts.size() && firsts[block + 1] <= pictureIndex)
        ++block;
    return block;
}
} // namespace

class TestCaptureArea : public QObject
{
    Q_OBJECT

private slots:
    void source_data();
    void source();
    void sourceOnMonitorUnderPointer_data();
    void sourceOnMonitorUnderPointer();
    void zoomOneSpreadsColumns();
    void zoomEightRepeatsBlocks();
    void pointerInsideWindowFrame_data();
    void pointerInsideWindowFrame();
    void failedGrabKeepsPicture();
    void tickCopiesAroundPointer_data();
    void tickCopiesAroundPointer();
    void monitorPartOfStillImage_data();
    void monitorPartOfStillImage();
    void monitorPartOfStillImageWithAlpha();
};

void TestCaptureArea::source_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("display");
    QTest::addColumn<QRect>("expected");
    // zoom, dx, dy; dx at zoom 1 and 7, dy at zoom 2 and 6 are ties rounded to even.
    const int halves[][3] = {{1, 66, 63}, {2, 33, 32}, {3, 22, 21}, {4, 17, 16},
                             {5, 13, 13}, {6, 11, 10}, {7, 10, 9},  {8, 8, 8}};
    for (const auto &[zoom, dx, dy] : halves)
        QTest::addRow("zoom %d", zoom)
            << zoom << QPoint(500, 400) << Single << QRect(500 - dx, 400 - dy, 2 * dx, 2 * dy);
    QTest::newRow("top-left pixel") << 1 << QPoint(0, 0) << Single << QRect(0, 0, 132, 126);
    // First (957, 704)-(1089, 830), moved left to 892, then up to 642.
    QTest::newRow("bottom-right pixel")
        << 1 << QPoint(1023, 767) << Single << QRect(892, 642, 132, 126);
    QTest::newRow("left edge") << 1 << QPoint(10, 400) << Single << QRect(0, 337, 132, 126);
    QTest::newRow("top edge") << 1 << QPoint(500, 10) << Single << QRect(434, 0, 132, 126);
    QTest::newRow("right edge") << 1 << QPoint(1000, 400) << Single
                                << QRect(892, 337, 132, 126);
    QTest::newRow("bottom edge, fits")
        << 8 << QPoint(500, 760) << Single << QRect(492, 752, 16, 16);
    QTest::newRow("bottom edge, moved")
        << 8 << QPoint(500, 761) << Single << QRect(492, 752, 16, 16);
    // Moved right to 0, then left past it: the later move wins.
    QTest::newRow("display smaller than the source")
        << 1 << QPoint(50, 50) << QRect(0, 0, 100, 100) << QRect(-32, -26, 132, 126);
}

void TestCaptureArea::source()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, pointer);
    QFETCH(QRect, display);
    QFETCH(QRect, expected);
    QCOMPARE(CaptureSource(pointer, PictureSize, zoom, display), expected);
}

// The source stays on the monitor under the pointer, never reaching into the other one or into the
// parts of the desktop that no monitor shows (above the left one, below it).
void TestCaptureArea::sourceOnMonitorUnderPointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QRect>("expected"); // at zoom 1
    QTest::newRow("left, middle") << QPoint(500, 400) << Left << QRect(434, 337, 132, 126);
    QTest::newRow("left, by the right one")
        << QPoint(1023, 500) << Left << QRect(892, 437, 132, 126);
    QTest::newRow("left, top") << QPoint(500, 100) << Left << QRect(434, 100, 132, 126);
    QTest::newRow("left, bottom") << QPoint(10, 867) << Left << QRect(0, 742, 132, 126);
    QTest::newRow("right, by the left one")
        << QPoint(1024, 500) << Right << QRect(1024, 437, 132, 126);
    QTest::newRow("right, beside the gap above the left one")
        << QPoint(1030, 20) << Right << QRect(1024, 0, 132, 126);
    QTest::newRow("right, bottom-right corner")
        << QPoint(3583, 1439) << Right << QRect(3452, 1314, 132, 126);
    // Where no monitor shows anything, the nearest one is taken.
    QTest::newRow("gap above the left one") << QPoint(500, 30) << Left << QRect(434, 100, 132, 126);
    QTest::newRow("gap below the left one")
        << QPoint(1010, 1000) << Right << QRect(1024, 937, 132, 126);
}

void TestCaptureArea::sourceOnMonitorUnderPointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(QRect, monitor);
    QFETCH(QRect, expected);
    for (const QList<QRect> &monitors : {QList {Left, Right}, QList {Right, Left}}) {
        QCOMPARE(MonitorUnder(pointer, monitors), monitor);
        QCOMPARE(CaptureSource(pointer, PictureSize, 1, monitor), expected);
        QVERIFY(monitor.contains(expected));
    }
    QCOMPARE(MonitorUnder(pointer, {}), QRect());
}

// 132 source columns over 133 picture columns: one column, the pointer's (66), is shown twice,
// so the pointer's pixel sits at the picture's centre; rows map one to one.
void TestCaptureArea::zoomOneSpreadsColumns()
{
    const QImage source = Pattern(QSize(132, 126));
    QImage picture(PictureSize, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    StretchOnto(source, source.rect(), picture);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int column = x <= 66 ? x : x - 1;
            if (picture.pixel(x, y) != source.pixel(column, y))
                QFAIL(qPrintable(QString("picture pixel (%1, %2) is not source pixel (%3, %2)")
                                     .arg(x)
                                     .arg(y)
                                     .arg(column)));
        }
}

// 16 x 16 source pixels over 133 x 126: blocks of 8 or 9 columns and 7 or 8 rows, each one
// colour, nothing blended; the pointer's pixel (8, 8) covers the picture's centre.
void TestCaptureArea::zoomEightRepeatsBlocks()
{
    const QList<int> firstColumns
        = {0, 8, 17, 25, 33, 42, 50, 58, 66, 75, 83, 91, 100, 108, 116, 125};
    const QList<int> firstRows = {0, 8, 16, 24, 31, 39, 47, 55, 63, 71, 79, 87, 94, 102, 110, 118};
    const QImage source = Pattern(QSize(16, 16), 16);
    // An area of a larger image, as of a still image of a monitor: only the area counts.
    QImage larger(40, 30, QImage::Format_RGB32);
    larger.fill(Qt::magenta);
    const QPoint origin(5, 3);
    QPainter(&larger).drawImage(origin, source);
    QImage picture(PictureSize, QImage::Format_RGB32);
    StretchOnto(larger, QRect(origin, source.size()), picture);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint block(BlockOf(x, firstColumns), BlockOf(y, firstRows));
            if (picture.pixel(x, y) != source.pixel(block))
                QFAIL(qPrintable(QString("picture pixel (%1, %2) is not source pixel (%3, %4)")
                                     .arg(x)
                                     .arg(y)
                                     .arg(block.x())
                                     .arg(block.y())));
        }
    QCOMPARE(picture.pixel(66, 63), source.pixel(8, 8));
    QCOMPARE(picture.pixel(74, 70), source.pixel(8, 8));
    QCOMPARE(picture.pixel(65, 63), source.pixel(7, 8));
    QCOMPARE(picture.pixel(75, 71), source.pixel(9, 9));
}

void TestCaptureArea::pointerInsideWindowFrame_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("inside");
    // The window's outer bounds: 139, 138 and 648 x 339, title bar included.
    QTest::newRow("top-left corner") << QPoint(139, 138) << true;
    QTest::newRow("bottom-right corner") << QPoint(786, 476) << true;
    QTest::newRow("left of it") << QPoint(138, 300) << false;
    QTest::newRow("right of it") << QPoint(787, 300) << false;
    QTest::newRow("above it") << QPoint(300, 137) << false;
    QTest::newRow("below it") << QPoint(300, 477) << false;
}

void TestCaptureArea::pointerInsideWindowFrame()
{
    QFETCH(QPoint, pointer);
    QFETCH(bool, inside);
    TFakeScreen screen;
    screen.Pointer = pointer;
    TImage image;
    image.resize(PictureSize);
    CaptureTick(screen, QRect(139, 138, 648, 339), 1, image);
    QCOMPARE(screen.Grabs.isEmpty(), inside);
    QCOMPARE(image.HasPicture(), !inside);
}

void TestCaptureArea::failedGrabKeepsPicture()
{
    TFakeScreen screen;
    screen.Pointer = QPoint(500, 400);
    screen.Refuse = true;
    TImage image;
    image.resize(PictureSize);
    CaptureTick(screen, QRect(), 1, image);
    QCOMPARE(screen.Grabs.size(), 1);
    QVERIFY(!image.HasPicture());

    image.PictureToDrawOn().fill(qRgb(10, 20, 30));
    CaptureTick(screen, QRect(), 1, image);
    QCOMPARE(screen.Grabs.size(), 2);
    const QImage &picture = image.Picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(picture.pixel(x, y), qRgb(10, 20, 30));
}

void TestCaptureArea::tickCopiesAroundPointer_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("centred"); // the source was not moved
    for (int zoom = 1; zoom <= 8; ++zoom)
        QTest::addRow("zoom %d", zoom) << zoom << QPoint(600, 300) << true;
    QTest::newRow("corner, moved") << 3 << QPoint(1023, 0) << false;
}

void TestCaptureArea::tickCopiesAroundPointer()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, pointer);
    QFETCH(bool, centred);
    TFakeScreen screen;
    screen.Pointer = pointer;
    TImage image;
    image.resize(PictureSize);
    CaptureTick(screen, QRect(0, 0, 100, 100), zoom, image);
    const QRect source = CaptureSource(pointer, PictureSize, zoom, Single);
    QCOMPARE(screen.Grabs, QList<QRect> {source});
    const QImage &picture = image.Picture();
    QCOMPARE(picture.size(), PictureSize);
    QCOMPARE(picture.pixel(0, 0), screen.Desktop.pixel(source.topLeft()));
    QCOMPARE(picture.pixel(132, 125), screen.Desktop.pixel(source.bottomRight()));
    if (centred) // at every zoom the picture's centre shows the pointer's pixel
        QCOMPARE(picture.pixel(66, 63), screen.Desktop.pixel(pointer));
}

namespace {
// A still image of two 1280 x 720 outputs at scale 2, every pixel told from the others (away from
// 256-pixel boundaries too), at the given alpha.
QImage StillImage(QImage::Format format, int alpha)
{
    QImage still(3840, 1440, format);
    for (int y = 0; y < still.height(); ++y)
        for (int x = 0; x < still.width(); ++x)
            still.setPixel(x, y, qRgba(x % 256, y % 256, x / 256 * 8 + y / 256, alpha));
    return still;
}
} // namespace

// As a desktop portal gives it: two 1280 x 720 outputs side by side at scales 1 and 2 (logical
// 1280 x 720 and 640 x 360) in one 3840 x 1440 image at the larger scale.
void TestCaptureArea::monitorPartOfStillImage_data()
{
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("deviceSize");
    QTest::addColumn<QPoint>("device");
    QTest::addColumn<QPoint>("expected"); // the image pixel it shows
    const QRect first(0, 0, 1280, 720);
    const QRect second(1280, 0, 640, 360);
    // A device pixel of the first output is 2 x 2 image pixels: the one at its centre's right
    // and below, the image being finer.
    QTest::newRow("scale 1, top-left") << first << 1.0 << QSize(1280, 720) << QPoint(0, 0)
                                       << QPoint(1, 1);
    QTest::newRow("scale 1, odd") << first << 1.0 << QSize(1280, 720) << QPoint(101, 57)
                                  << QPoint(203, 115);
    QTest::newRow("scale 1, bottom-right") << first << 1.0 << QSize(1280, 720)
                                           << QPoint(1279, 719) << QPoint(2559, 1439);
    QTest::newRow("scale 2, top-left") << second << 2.0 << QSize(1280, 720) << QPoint(0, 0)
                                       << QPoint(2560, 0);
    QTest::newRow("scale 2, odd") << second << 2.0 << QSize(1280, 720) << QPoint(101, 57)
                                  << QPoint(2661, 57);
    QTest::newRow("scale 2, bottom-right") << second << 2.0 << QSize(1280, 720)
                                           << QPoint(1279, 719) << QPoint(3839, 719);
    // Fractional: 1.5 device pixels per logical one, the image 2 image pixels per logical one.
    QTest::newRow("scale 1.5") << QRect(1280, 0, 640, 360) << 1.5 << QSize(960, 540)
                               << QPoint(3, 4) << QPoint(2560 + 4, 6);
}

void TestCaptureArea::monitorPartOfStillImage()
{
    QFETCH(QRect, monitor);
    QFETCH(qreal, ratio);
    QFETCH(QSize, deviceSize);
    QFETCH(QPoint, device);
    QFETCH(QPoint, expected);
    const QImage still = StillImage(QImage::Format_RGB32, 0xff);
    const QImage part = MonitorPart(still, QRect(0, 0, 1920, 720), monitor, ratio);
    QCOMPARE(part.size(), deviceSize);
    QCOMPARE(part.pixel(device), still.pixel(expected));
}

// Screenshots come with an alpha channel: the part is the same opaque picture, to the byte, as
// from the same image without one.
void TestCaptureArea::monitorPartOfStillImageWithAlpha()
{
    const QImage opaque = StillImage(QImage::Format_RGB32, 0xff);
    const QImage withAlpha = StillImage(QImage::Format_ARGB32, 0x80);
    const QRect desktop(0, 0, 1920, 720);
    for (const auto &[monitor, ratio] : {std::pair {QRect(0, 0, 1280, 720), 1.0},
                                         std::pair {QRect(1280, 0, 640, 360), 2.0}}) {
        const QImage expected = MonitorPart(opaque, desktop, monitor, ratio);
        const QImage part = MonitorPart(withAlpha, desktop, monitor, ratio);
        QCOMPARE(part.format(), QImage::Format_RGB32);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(part.constBits()), part.sizeInBytes()),
                 QByteArray(reinterpret_cast<const char *>(expected.constBits()),
                            expected.sizeInBytes()));
    }
}

QTEST_MAIN(TestCaptureArea)
#include "tst_capture_area.moc"
