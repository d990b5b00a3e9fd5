#include "ErrorReports.h"
#include "VelSafePalette.h"

#include <QtTest>

#include <stdexcept>

namespace {
constexpr int Levels[] = {0, 51, 102, 153, 204, 255};
const TColor GridColor = RGB(0, 0, 1);
const TColor White = RGB(255, 255, 255);
constexpr int None = -1;

// Text and base colors of a dark scheme. The text color, white, is one of the 216 colors: the grid
// drawn in it moves off them by one step of blue. The frame takes the web-safe neighbour of the
// base color.
QPalette DarkLook()
{
    QPalette palette;
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x10, 0x20, 0x30));
    return palette;
}
const TColor DarkGrid = RGB(255, 255, 254);
const TColor DarkFrame = RGB(0, 51, 51);

// The color of the cell in row R, column C: red by pairs of rows, green in blocks of six
// columns (0, 51, 102 on even rows, 153, 204, 255 on odd ones), blue within each block.
TColor CellColor(int row, int column)
{
    return RGB(Levels[row / 2], Levels[row % 2 * 3 + column / 6], Levels[column % 6]);
}

TColor ColorAt(const QImage &picture, int x, int y)
{
    const QRgb pixel = picture.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// How many pixels (x, y) lies inside the edge of its 10 x 10 cell: 0 on the cell's outline.
int Ring(int x, int y)
{
    return std::min({x % 10, 9 - x % 10, y % 10, 9 - y % 10});
}
} // namespace

class TestVelSafePalette : public QObject
{
    Q_OBJECT

private slots:
    void newControl();
    void picture_data();
    void picture();
    void equalColorDoesNotRepaint();
    void press_data();
    void press();
    void paletteChangeRedraws();
    void mousedownHandlerErrorIsReported();
};

void TestVelSafePalette::newControl()
{
    TVelSafePalette palette;
    QCOMPARE(palette.size(), QSize(180, 120));
    QCOMPARE(palette.sizeHint(), QSize(180, 120));
    QCOMPARE(palette.Color(), 0);
    QCOMPARE(palette.focusPolicy(), Qt::NoFocus);
    QCOMPARE(palette.Picture().size(), QSize(180, 120));
    QCOMPARE(ColorAt(palette.Picture(), 0, 0), RGB(255, 255, 255)); // black cell is marked
    QCOMPARE(ColorAt(palette.Picture(), 5, 5), 0);
    QVERIFY(palette.setProperty("Color", RGB(255, 255, 255)));
    QCOMPARE(palette.Color(), RGB(255, 255, 255));
}

void TestVelSafePalette::picture_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("markedRow");
    QTest::addColumn<int>("markedColumn");
    QTest::addColumn<bool>("dark");
    QTest::newRow("black: first cell") << RGB(0, 0, 0) << 0 << 0 << false;
    QTest::newRow("white: last cell") << RGB(255, 255, 255) << 11 << 17 << false;
    QTest::newRow("51,153,204: color 59") << RGB(51, 153, 204) << 3 << 4 << false;
    QTest::newRow("not web-safe") << RGB(100, 0, 0) << None << None << false;
    QTest::newRow("black with a top byte") << int(0x80000000) << None << None << false;
    QTest::newRow("dark palette, color 59") << RGB(51, 153, 204) << 3 << 4 << true;
}

// Every pixel: the grid line on each cell's outline, the cell's color inside, and on the marked
// cell a frame two pixels wide; grid and frame in the palette's colors, the cells in their own.
void TestVelSafePalette::picture()
{
    QFETCH(int, color);
    QFETCH(int, markedRow);
    QFETCH(int, markedColumn);
    QFETCH(bool, dark);
    TVelSafePalette palette; // hidden: it redraws all the same
    if (dark)
        palette.setPalette(DarkLook());
    palette.setColor(RGB(0, 0, 51));
    palette.setColor(color);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 180; ++x) {
            const int row = y / 10;
            const int column = x / 10;
            const int frame = row == markedRow && column == markedColumn ? 2 : 0;
            TColor expected = CellColor(row, column);
            if (Ring(x, y) < frame)
                expected = dark ? DarkFrame : White;
            else if (Ring(x, y) == 0)
                expected = dark ? DarkGrid : GridColor;
            QVERIFY2(ColorAt(palette.Picture(), x, y) == expected,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void TestVelSafePalette::equalColorDoesNotRepaint()
{
    TVelSafePalette palette;
    palette.setColor(RGB(51, 51, 51));
    const qint64 drawn = palette.Picture().cacheKey();
    palette.setColor(RGB(51, 51, 51));
    QCOMPARE(palette.Picture().cacheKey(), drawn);
}

void TestVelSafePalette::press_data()
{
    QTest::addColumn<int>("marked");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("taken");
    QTest::addColumn<bool>("dark");
    const int white = RGB(255, 255, 255);
    const int framed = RGB(51, 153, 204); // cell (row 3, column 4): x 40..49, y 30..39
    QTest::newRow("first cell") << white << Qt::LeftButton << QPoint(5, 5) << RGB(0, 0, 0) << false;
    QTest::newRow("second cell") << white << Qt::LeftButton << QPoint(15, 5) << RGB(0, 0, 51)
                                 << false;
    QTest::newRow("right button") << white << Qt::RightButton << QPoint(15, 5) << RGB(0, 0, 51)
                                  << false;
    QTest::newRow("middle button")
        << white << Qt::MiddleButton << QPoint(25, 15) << RGB(0, 153, 102) << false;
    QTest::newRow("line, left side") << white << Qt::LeftButton << QPoint(19, 5) << None << false;
    QTest::newRow("line, right side") << white << Qt::LeftButton << QPoint(20, 5) << None << false;
    QTest::newRow("frame on the outline")
        << framed << Qt::LeftButton << QPoint(40, 35) << white << false;
    QTest::newRow("frame, inner ring")
        << framed << Qt::LeftButton << QPoint(41, 35) << white << false;
    QTest::newRow("frame, bottom ring")
        << framed << Qt::LeftButton << QPoint(45, 39) << white << false;
    QTest::newRow("inside the frame")
        << framed << Qt::LeftButton << QPoint(42, 35) << framed << false;
    QTest::newRow("next to the frame")
        << framed << Qt::LeftButton << QPoint(50, 35) << None << false;
    QTest::newRow("beyond the grid") << white << Qt::LeftButton << QPoint(190, 50) << None << false;
    QTest::newRow("dark palette, line") << white << Qt::LeftButton << QPoint(19, 5) << None << true;
    QTest::newRow("dark palette, frame")
        << framed << Qt::LeftButton << QPoint(40, 35) << int(DarkFrame) << true;
    QTest::newRow("dark palette, cell")
        << white << Qt::LeftButton << QPoint(15, 5) << RGB(0, 0, 51) << true;
}

// A press takes the color it lands on and raises the event, without moving the frame; a press
// on a grid line (or beyond the grid) does nothing.
void TestVelSafePalette::press()
{
    QFETCH(int, marked);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, point);
    QFETCH(int, taken);
    QFETCH(bool, dark);
    TVelSafePalette palette;
    if (dark)
        palette.setPalette(DarkLook());
    palette.resize(200, 130);
    palette.setColor(marked);
    QStringList events;
    palette.OnMousedown = [&](QObject *sender, Qt::MouseButton pressed, Qt::KeyboardModifiers,
                              int x, int y) {
        QCOMPARE(sender, &palette);
        events
            << QStringLiteral("%1 %2,%3 %4").arg(int(pressed)).arg(x).arg(y).arg(palette.Color());
    };
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    const qint64 drawn = palette.Picture().cacheKey();
    QTest::mousePress(&palette, button, {}, point);
    const QString event
        = QStringLiteral("%1 %2,%3 %4").arg(int(button)).arg(point.x()).arg(point.y()).arg(taken);
    QCOMPARE(events, taken == None ? QStringList() : QStringList {event});
    QCOMPARE(palette.Color(), taken == None ? marked : taken);
    QCOMPARE(palette.Picture().cacheKey(), drawn);
    QTest::mouseRelease(&palette, button, {}, point);
}

// A new palette redraws grid and frame in its colors, and a press on the new grid takes nothing.
void TestVelSafePalette::paletteChangeRedraws()
{
    TVelSafePalette palette;
    palette.setColor(RGB(51, 153, 204));
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    palette.setPalette(DarkLook());
    QCOMPARE(ColorAt(palette.Picture(), 0, 0), DarkGrid);
    QCOMPARE(ColorAt(palette.Picture(), 41, 31), DarkFrame);
    QCOMPARE(ColorAt(palette.Picture(), 45, 35), RGB(51, 153, 204));
    int events = 0;
    palette.OnMousedown
        = [&](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++events; };
    QTest::mouseClick(&palette, Qt::LeftButton, {}, QPoint(20, 5));
    QCOMPARE(events, 0);
}

void TestVelSafePalette::mousedownHandlerErrorIsReported()
{
    TErrorReports reports;
    TVelSafePalette palette;
    palette.OnMousedown = [](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        throw std::runtime_error("Pick failed");
    };
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    QTest::mouseClick(&palette, Qt::LeftButton, {}, QPoint(15, 5));
    QCOMPARE(reports.Texts, QStringList {"Pick failed."});
    QCOMPARE(palette.Color(), RGB(0, 0, 51));
}

QTEST_MAIN(TestVelSafePalette)
#include "tst_velsafepalette.moc"
