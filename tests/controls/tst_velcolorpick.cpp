#include "ErrorReports.h"
#include "PaintCounter.h"
#include "VelColorPick.h"

#include <QtTest>

#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace {
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr int H = 15; // default bar height
constexpr int S = 5; // default gap height

// A palette of other base and text colors than Qt's white and black, as a dark scheme has.
QPalette DarkLook()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    palette.setColor(QPalette::Text, QColor(0xEC, 0xEC, 0xEC));
    return palette;
}

int BandTop(int band)
{
    return (band - 1) * (H + S);
}

TVelColorRange ChannelOf(const TVelColorPick &picker, int band)
{
    return band == 1 ? picker.Red() : band == 2 ? picker.Green() : picker.Blue();
}

void SetChannelOf(TVelColorPick &picker, int band, TVelColorRange value)
{
    if (band == 1)
        picker.setRed(value);
    else if (band == 2)
        picker.setGreen(value);
    else
        picker.setBlue(value);
}

QString Channels(const TVelColorPick &picker)
{
    return QStringLiteral("%1,%2,%3").arg(picker.Red()).arg(picker.Green()).arg(picker.Blue());
}

// A picker shown inside a larger window, so that the mouse can leave it and stay in the window.
// It is 320 x 80, wider and taller than its bands, and records its events in Log.
struct TShownPicker
{
    QWidget Window;
    TVelColorPick *Picker = new TVelColorPick(&Window);
    TPaintCounter Counter {Picker};
    QStringList Log;

    TShownPicker()
    {
        Window.resize(400, 200);
        Picker->setGeometry(20, 20, 320, 80);
        Picker->OnChange = [this](QObject *sender) {
            QCOMPARE(sender, Picker);
            Log << "change " + Channels(*Picker);
        };
        Picker->OnMouseDown
            = [this](QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
                  QCOMPARE(sender, Picker);
                  Log << QStringLiteral("down %1 %2,%3 ").arg(int(button)).arg(x).arg(y)
                          + Channels(*Picker);
              };
    }

    bool Show()
    {
        Window.show();
        if (!QTest::qWaitForWindowExposed(&Window))
            return false;
        return QTest::qWaitFor([this] { return Counter.Paints > 0; });
    }
};
} // namespace

class TestVelColorPick : public QObject
{
    Q_OBJECT

private slots:
    void newControl();
    void setColor_data();
    void setColor();
    void channelSetters_data();
    void channelSetters();
    void safeColorsRoundsTheChannelsOnly_data();
    void safeColorsRoundsTheChannelsOnly();
    void barColumns_data();
    void barColumns();
    void safeBarsHaveSixSteps();
    void markers_data();
    void markers();
    void biggerControlDrawsWhiteBeyondTheBars();
    void paletteChangeRedrawsGapsAndMarkers();
    void heightSetters();
    void extremeGeometryIsSafe_data();
    void extremeGeometryIsSafe();
    void press_data();
    void press();
    void dragFollowsTheStateTable();
    void setterRaisesChangeOnceForItsRepaint();
    void platformRepaintsRaiseChange();
    void shownAfterHiddenRepaintRaisesChange();
    void setterInsidePlatformRepaint();
    void nestedSetFromChangeStopsWhenEqual();
    void changeHandlerErrorLeavesSetter();
    void handlerErrorsAtQtEdgesAreReported();
};

void TestVelColorPick::newControl()
{
    TVelColorPick picker;
    QCOMPARE(picker.size(), QSize(256, 60));
    QCOMPARE(picker.sizeHint(), QSize(256, 60));
    QCOMPARE(picker.BarBitmap().size(), QSize(256, 60));
    QCOMPARE(Channels(picker), "0,0,0");
    QCOMPARE(picker.Color(), 0);
    QCOMPARE(picker.ColorHeight(), 15);
    QCOMPARE(picker.Space(), 5);
    QCOMPARE(picker.DragBand(), 4);
    QVERIFY(!picker.SafeColors());
    QCOMPARE(picker.focusPolicy(), Qt::NoFocus);
    // What a layout sets through the property system reaches the setters.
    QVERIFY(picker.setProperty("Green", 200));
    QVERIFY(picker.setProperty("SafeColors", true));
    QCOMPARE(picker.property("Green").toInt(), 204);
    QCOMPARE(picker.property("Color").toInt(), RGB(0, 200, 0));
}

void TestVelColorPick::setColor_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("channels");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("changesWhenSetAgain");
    QTest::newRow("gold") << 0xCCFF << "255,204,0" << 0xCCFF << 1 << 0;
    QTest::newRow("153,102,51") << RGB(153, 102, 51) << "153,102,51" << 0x336699 << 1 << 0;
    QTest::newRow("white") << 0xFFFFFF << "255,255,255" << 0xFFFFFF << 1 << 0;
    // A system color: the top byte is dropped, so the same value differs again next time.
    QTest::newRow("top byte set") << int(0x8000000F) << "15,0,0" << 15 << 1 << 1;
    QTest::newRow("equal value") << 0 << "0,0,0" << 0 << 0 << 0;
}

void TestVelColorPick::setColor()
{
    QFETCH(int, value);
    QFETCH(QString, channels);
    QFETCH(int, stored);
    QFETCH(int, changes);
    QFETCH(int, changesWhenSetAgain);
    TVelColorPick picker;
    QStringList seen;
    picker.OnChange
        = [&](QObject *) { seen << Channels(picker) + QStringLiteral(" %1").arg(picker.Color()); };
    picker.setColor(value);
    // Raised inside the setter, once the stored color is recomputed.
    QCOMPARE(seen, QStringList(changes, channels + QStringLiteral(" %1").arg(stored)));
    QCOMPARE(Channels(picker), channels);
    QCOMPARE(picker.Color(), stored);
    picker.setColor(value);
    QCOMPARE(seen.size(), changes + changesWhenSetAgain);
    QCOMPARE(picker.Color(), stored);
}

void TestVelColorPick::channelSetters_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("color");
    QTest::newRow("red") << 1 << RGB(77, 0, 0);
    QTest::newRow("green") << 2 << RGB(0, 77, 0);
    QTest::newRow("blue") << 3 << RGB(0, 0, 77);
}

void TestVelColorPick::channelSetters()
{
    QFETCH(int, band);
    QFETCH(int, color);
    TVelColorPick picker;
    int changes = 0;
    picker.OnChange = [&](QObject *) { ++changes; };
    SetChannelOf(picker, band, 77);
    QCOMPARE(changes, 1);
    QCOMPARE(ChannelOf(picker, band), 77);
    QCOMPARE(picker.Color(), color);
    SetChannelOf(picker, band, 77);
    QCOMPARE(changes, 1);
}

void TestVelColorPick::safeColorsRoundsTheChannelsOnly_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("read");
    QTest::newRow("100") << 100 << 102;
    QTest::newRow("24") << 24 << 0;
    QTest::newRow("25") << 25 << 51;
    QTest::newRow("255") << 255 << 255;
}

void TestVelColorPick::safeColorsRoundsTheChannelsOnly()
{
    QFETCH(int, raw);
    QFETCH(int, read);
    TVelColorPick picker;
    picker.setColor(RGB(raw, raw, raw));
    int changes = 0;
    picker.OnChange = [&](QObject *) { ++changes; };
    picker.setSafeColors(true);
    QCOMPARE(changes, 1);
    picker.setSafeColors(true);
    QCOMPARE(changes, 1);
    QCOMPARE(picker.Red(), read);
    QCOMPARE(picker.Green(), read);
    QCOMPARE(picker.Blue(), read);
    QCOMPARE(picker.Color(), RGB(raw, raw, raw));
}

void TestVelColorPick::barColumns_data()
{
    QTest::addColumn<bool>("safe");
    QTest::addColumn<int>("color");
    QTest::addColumn<bool>("dark");
    QTest::newRow("plain") << false << RGB(10, 100, 200) << false;
    QTest::newRow("safe") << true << RGB(10, 100, 200) << false;
    QTest::newRow("safe, other levels") << true << RGB(30, 130, 230) << false;
    QTest::newRow("plain, dark palette") << false << RGB(10, 100, 200) << true;
}

// Every pixel of the bitmap: bar rows show their column's color, whatever the palette, gap rows
// the palette's base color (white in Qt's own), except in the box of each marker (checked on its
// own below).
void TestVelColorPick::barColumns()
{
    QFETCH(bool, safe);
    QFETCH(int, color);
    QFETCH(bool, dark);
    TVelColorPick picker;
    if (dark)
        picker.setPalette(DarkLook());
    const QRgb ground = dark ? DarkLook().color(QPalette::Base).rgb() : White;
    picker.setSafeColors(safe);
    picker.setColor(color);
    const int raw[] = {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
    const QImage &bitmap = picker.BarBitmap();
    for (int y = 0; y < 60; ++y) {
        const int band = y / (H + S) + 1;
        const bool inBar = y < BandTop(band) + H;
        const int marker = raw[band - 1];
        for (int x = 0; x < 256; ++x) {
            if (std::abs(x - marker) <= 2 && y >= BandTop(band) + H - 1)
                continue;
            int channels[] = {raw[0], raw[1], raw[2]};
            channels[band - 1] = x;
            for (int &channel : channels)
                channel = safe ? SafeChannel(channel) : channel;
            const QRgb expected = inBar ? qRgb(channels[0], channels[1], channels[2]) : ground;
            if (bitmap.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(bitmap.pixel(x, y), 0, 16)
                                     .arg(expected, 0, 16)));
        }
    }
}

void TestVelColorPick::safeBarsHaveSixSteps()
{
    TVelColorPick picker;
    picker.setSafeColors(true);
    QList<int> stepStarts;
    for (int x = 0; x < 256; ++x) {
        if (x == 0 || picker.BarBitmap().pixel(x, 0) != picker.BarBitmap().pixel(x - 1, 0))
            stepStarts << x;
    }
    QCOMPARE(stepStarts, QList<int>({0, 25, 76, 127, 178, 229}));
    QCOMPARE(picker.BarBitmap().pixel(230, 0), qRgb(255, 0, 0));
}

void TestVelColorPick::markers_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("dark");
    QTest::newRow("middle") << 128 << false;
    QTest::newRow("clipped at 0") << 0 << false;
    QTest::newRow("clipped at 255") << 255 << false;
    QTest::newRow("middle, dark palette") << 128 << true;
}

// The triangle under each bar, columns value-2..value+2, from the last bar row (the apex) down
// to the last gap row (the base), in the palette's text color (black in Qt's own); parts beyond
// the bitmap are cut off.
void TestVelColorPick::markers()
{
    QFETCH(int, value);
    QFETCH(bool, dark);
    const char *const triangle[] = {
        "..X..", //
        "..X..", //
        ".X.X.", //
        ".X.X.", //
        "X...X", //
        "XXXXX", //
    };
    TVelColorPick picker;
    if (dark)
        picker.setPalette(DarkLook());
    const QRgb mark = dark ? DarkLook().color(QPalette::Text).rgb() : Black;
    picker.setColor(RGB(1, 1, 1)); // a change first, so that 0 repaints too
    picker.setColor(RGB(value, value, value));
    for (int band = 1; band <= 3; ++band) {
        const int apex = BandTop(band) + H - 1;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 5; ++column) {
                const int x = value - 2 + column;
                if (x < 0 || x > 255)
                    continue;
                const bool marked = picker.BarBitmap().pixel(x, apex + row) == mark;
                QVERIFY2(marked == (triangle[row][column] == 'X'),
                         qPrintable(QStringLiteral("band %1, %2,%3").arg(band).arg(x).arg(row)));
            }
        }
    }
}

void TestVelColorPick::biggerControlDrawsWhiteBeyondTheBars()
{
    TVelColorPick picker;
    picker.resize(320, 80);
    picker.setColor(RGB(1, 2, 3));
    const QImage &bitmap = picker.BarBitmap();
    QCOMPARE(bitmap.size(), QSize(320, 80));
    QCOMPARE(bitmap.pixel(255, 0), qRgb(255, 2, 3));
    for (int y = 0; y < 80; ++y) {
        for (int x = 256; x < 320; ++x)
            QCOMPARE(bitmap.pixel(x, y), White);
    }
    for (int y = 60; y < 80; ++y) {
        for (int x = 0; x < 256; ++x)
            QCOMPARE(bitmap.pixel(x, y), White);
    }
}

// A new palette redraws the gaps and the markers in its colors, with the channels as they are.
void TestVelColorPick::paletteChangeRedrawsGapsAndMarkers()
{
    TShownPicker shown;
    shown.Picker->setColor(RGB(128, 0, 0));
    shown.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.Window));
    shown.Picker->setPalette(DarkLook());
    const QImage &bitmap = shown.Picker->BarBitmap();
    QTRY_COMPARE(bitmap.pixel(0, H), DarkLook().color(QPalette::Base).rgb());
    QCOMPARE(bitmap.pixel(128, H + S - 1), DarkLook().color(QPalette::Text).rgb());
    QCOMPARE(bitmap.pixel(10, 0), qRgb(10, 0, 0));
    QCOMPARE(Channels(*shown.Picker), "128,0,0");
}

void TestVelColorPick::heightSetters()
{
    TVelColorPick picker;
    int changes = 0;
    picker.OnChange = [&](QObject *) { ++changes; };
    picker.setColorHeight(20);
    QCOMPARE(picker.height(), 75);
    QCOMPARE(picker.sizeHint(), QSize(256, 75));
    QCOMPARE(changes, 1);
    // The bitmap follows: green bar on rows 25..44, its gap 45..49.
    QCOMPARE(picker.BarBitmap().size(), QSize(256, 75));
    QCOMPARE(picker.BarBitmap().pixel(10, 25), qRgb(0, 10, 0));
    QCOMPARE(picker.BarBitmap().pixel(10, 44), qRgb(0, 10, 0));
    QCOMPARE(picker.BarBitmap().pixel(10, 45), White);
    picker.setColorHeight(20);
    picker.setSpace(10);
    QCOMPARE(picker.height(), 90);
    QCOMPARE(changes, 1); // Space leaves the repaint to the platform
    picker.setSpace(10);
    QCOMPARE(picker.height(), 90);
}

void TestVelColorPick::extremeGeometryIsSafe_data()
{
    QTest::addColumn<int>("colorHeight");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("height");
    QTest::newRow("huge bars") << INT_MAX << 5 << QWIDGETSIZE_MAX;
    QTest::newRow("huge negative gap") << 15 << INT_MIN << 0;
    QTest::newRow("bars taller than the bands") << 40 << -20 << 60;
    QTest::newRow("nothing") << 0 << 0 << 0;
}

void TestVelColorPick::extremeGeometryIsSafe()
{
    QFETCH(int, colorHeight);
    QFETCH(int, space);
    QFETCH(int, height);
    TVelColorPick picker;
    picker.setSpace(space);
    picker.setColorHeight(colorHeight);
    picker.setColor(RGB(0, 0, 9));
    QCOMPARE(picker.height(), height);
    QCOMPARE(picker.BarBitmap().width(), height > 0 ? 256 : 0);
    QVERIFY(picker.BarBitmap().height() <= 4096);
    QCOMPARE(picker.Color(), RGB(0, 0, 9));
}

void TestVelColorPick::press_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("dragBand");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("left on the green bar")
        << Qt::LeftButton << QPoint(130, 25) << 2
        << QStringList {"change 1,130,3", "down 1 130,25 1,130,3"};
    QTest::newRow("right in the gap under red")
        << Qt::RightButton << QPoint(70, 17) << 1
        << QStringList {"change 70,2,3", "down 2 70,17 70,2,3"};
    QTest::newRow("middle on the blue bar") << Qt::MiddleButton << QPoint(10, 45) << 3
                                            << QStringList {"change 1,2,10", "down 4 10,45 1,2,10"};
    QTest::newRow("beyond column 255: low 8 bits")
        << Qt::LeftButton << QPoint(300, 5) << 1
        << QStringList {"change 44,2,3", "down 1 300,5 44,2,3"};
    QTest::newRow("same value: no repaint")
        << Qt::LeftButton << QPoint(2, 30) << 2 << QStringList {"down 1 2,30 1,2,3"};
    QTest::newRow("below the bands")
        << Qt::LeftButton << QPoint(10, 70) << 4 << QStringList {"down 1 10,70 1,2,3"};
}

void TestVelColorPick::press()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, point);
    QFETCH(int, dragBand);
    QFETCH(QStringList, log);
    TShownPicker shown;
    shown.Picker->setColor(RGB(1, 2, 3));
    QVERIFY(shown.Show());
    shown.Log.clear();
    QTest::mousePress(shown.Picker, button, {}, point);
    QCOMPARE(shown.Log, log);
    QCOMPARE(shown.Picker->DragBand(), dragBand);
    QTest::mouseRelease(shown.Picker, button, {}, point);
    QCOMPARE(shown.Picker->DragBand(), 4);
}

void TestVelColorPick::dragFollowsTheStateTable()
{
    enum TAction { Press, Move, Release };
    struct TStep
    {
        const char *what;
        TAction action;
        Qt::MouseButton button;
        QPoint point;
        const char *channels;
        int dragBand;
        int mouseDowns;
    };
    const TStep steps[] = {
        {"press starts a red drag", Press, Qt::LeftButton, {50, 5}, "50,0,0", 1, 1},
        {"second press sets nothing", Press, Qt::RightButton, {100, 45}, "50,0,0", 1, 2},
        {"move into green changes nothing", Move, Qt::NoButton, {120, 25}, "50,0,0", 1, 2},
        {"move back into red sets red", Move, Qt::NoButton, {200, 10}, "200,0,0", 1, 2},
        {"move left of the control", Move, Qt::NoButton, {-10, 10}, "200,0,0", 1, 2},
        {"move above the control", Move, Qt::NoButton, {60, -5}, "200,0,0", 1, 2},
        {"any release ends the drag", Release, Qt::RightButton, {30, 10}, "200,0,0", 4, 2},
        {"idle move sets nothing", Move, Qt::NoButton, {30, 10}, "200,0,0", 4, 2},
        {"release the other button", Release, Qt::LeftButton, {30, 10}, "200,0,0", 4, 2},
        {"press starts a blue drag", Press, Qt::LeftButton, {10, 45}, "200,0,10", 3, 3},
        {"blue reaches down to the bottom", Move, Qt::NoButton, {40, 70}, "200,0,40", 3, 3},
        {"below the control", Move, Qt::NoButton, {60, 85}, "200,0,40", 3, 3},
        {"right of the control", Move, Qt::NoButton, {330, 45}, "200,0,40", 3, 3},
        {"release outside", Release, Qt::LeftButton, {330, 45}, "200,0,40", 4, 3},
    };
    TShownPicker shown;
    QVERIFY(shown.Show());
    int mouseDowns = 0;
    shown.Picker->OnMouseDown
        = [&](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++mouseDowns; };
    for (const TStep &step : steps) {
        if (step.action == Press)
            QTest::mousePress(shown.Picker, step.button, {}, step.point);
        else if (step.action == Move)
            QTest::mouseMove(shown.Picker, step.point);
        else
            QTest::mouseRelease(shown.Picker, step.button, {}, step.point);
        QVERIFY2(Channels(*shown.Picker) == step.channels, step.what);
        QVERIFY2(shown.Picker->DragBand() == step.dragBand, step.what);
        QVERIFY2(mouseDowns == step.mouseDowns, step.what);
    }
}

void TestVelColorPick::setterRaisesChangeOnceForItsRepaint()
{
    TShownPicker shown;
    QVERIFY(shown.Show());
    shown.Log.clear();
    const int paints = shown.Counter.Paints;
    shown.Picker->setColor(RGB(9, 8, 7));
    QCOMPARE(shown.Log, QStringList {"change 9,8,7"});
    // The screen update that follows shows the picture the setter drew.
    QTRY_VERIFY(shown.Counter.Paints > paints);
    QCoreApplication::processEvents();
    QCOMPARE(shown.Log, QStringList {"change 9,8,7"});
    QCOMPARE(shown.Picker->BarBitmap().pixel(0, 0), qRgb(0, 8, 7));
}

void TestVelColorPick::platformRepaintsRaiseChange()
{
    TShownPicker shown;
    QVERIFY(shown.Show());
    QCOMPARE(shown.Log.size(), shown.Counter.Paints);
    QVERIFY(shown.Log.contains("change 0,0,0"));
    shown.Log.clear();
    shown.Counter.Paints = 0;
    shown.Picker->update();
    QTRY_COMPARE(shown.Counter.Paints, 1);
    QCOMPARE(shown.Log, QStringList {"change 0,0,0"});
    // Space invalidates: the repaint, and its change, come later from the platform.
    shown.Picker->setSpace(10);
    QCOMPARE(shown.Log.size(), 1);
    QTRY_COMPARE(shown.Counter.Paints, 2);
    QCOMPARE(shown.Log.size(), 2);
    QCOMPARE(shown.Picker->height(), 75);
    QCOMPARE(shown.Picker->BarBitmap().height(), 75);
    QCOMPARE(shown.Picker->BarBitmap().pixel(0, 20), White); // red's gap is rows 15..24 now
    // A resize after a setter's repaint, before the screen update: repainted to the new size.
    shown.Picker->setColor(RGB(1, 1, 1));
    shown.Picker->resize(300, 75);
    QTRY_COMPARE(shown.Counter.Paints, 3);
    QCOMPARE(shown.Log.size(), 4);
    QCOMPARE(shown.Picker->BarBitmap().width(), 300);
}

void TestVelColorPick::shownAfterHiddenRepaintRaisesChange()
{
    TShownPicker shown;
    QVERIFY(shown.Show());
    shown.Picker->hide();
    shown.Log.clear();
    shown.Counter.Paints = 0;
    shown.Picker->setColor(RGB(4, 5, 6));
    QCOMPARE(shown.Log, QStringList {"change 4,5,6"});
    shown.Picker->show();
    QTRY_VERIFY(shown.Counter.Paints > 0);
    QCOMPARE(shown.Log.size(), 1 + shown.Counter.Paints);
}

// A change handler that sets a new color during a platform repaint: the nested repaint raises
// its own change, and later platform repaints still raise theirs.
void TestVelColorPick::setterInsidePlatformRepaint()
{
    TShownPicker shown;
    QVERIFY(shown.Show());
    shown.Log.clear();
    shown.Picker->OnChange = [&](QObject *) {
        shown.Log << "change " + Channels(*shown.Picker);
        shown.Picker->setColor(RGB(7, 7, 7));
    };
    shown.Picker->update();
    QTRY_COMPARE(shown.Log, (QStringList {"change 0,0,0", "change 7,7,7"}));
    // Any repaint still pending (the nested one's) done now, with one of the window's own corner.
    shown.Window.repaint(0, 0, 1, 1);
    QCOMPARE(shown.Log, (QStringList {"change 0,0,0", "change 7,7,7"}));
    const int paints = shown.Counter.Paints;
    shown.Picker->update();
    QTRY_COMPARE(shown.Counter.Paints, paints + 1);
    QCOMPARE(shown.Log, (QStringList {"change 0,0,0", "change 7,7,7", "change 7,7,7"}));
}

// The main window's answer to a change in web-safe mode: set the color back from the rounded
// channels. One nested repaint moves the channels to web-safe levels; then they are equal.
void TestVelColorPick::nestedSetFromChangeStopsWhenEqual()
{
    TVelColorPick picker;
    picker.setSafeColors(true);
    int changes = 0;
    picker.OnChange = [&](QObject *) {
        ++changes;
        picker.setColor(RGB(picker.Red(), picker.Green(), picker.Blue()));
    };
    picker.setColor(RGB(100, 30, 200));
    QCOMPARE(changes, 2);
    QCOMPARE(picker.Color(), RGB(102, 51, 204));
    QCOMPARE(picker.BarBitmap().pixel(100, 19), Black); // red marker's base, now at 102
    QCOMPARE(picker.BarBitmap().pixel(104, 19), Black);
    QCOMPARE(picker.BarBitmap().pixel(98, 19), White);
}

void TestVelColorPick::changeHandlerErrorLeavesSetter()
{
    TVelColorPick picker;
    picker.setColor(RGB(1, 2, 3));
    picker.OnChange = [](QObject *) { throw std::runtime_error("boom"); };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, picker.setColor(RGB(7, 8, 9)));
    QCOMPARE(Channels(picker), "7,8,9");
    QCOMPARE(picker.Color(), RGB(7, 8, 9));
    QCOMPARE(picker.BarBitmap().pixel(0, 0), qRgb(0, 2, 3)); // nothing drawn
}

void TestVelColorPick::handlerErrorsAtQtEdgesAreReported()
{
    TErrorReports reports;
    TShownPicker shown;
    shown.Picker->OnChange = [](QObject *) { throw std::runtime_error("Paint failed"); };
    QVERIFY(shown.Show());
    QTRY_VERIFY(reports.Texts.contains("Paint failed."));
    shown.Picker->OnChange = nullptr;
    reports.Texts.clear();
    shown.Picker->OnMouseDown = [](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        throw std::runtime_error("Press failed");
    };
    QTest::mousePress(shown.Picker, Qt::LeftButton, {}, QPoint(33, 5));
    QCOMPARE(reports.Texts, QStringList {"Press failed."});
    QCOMPARE(shown.Picker->Red(), 33);
    QCOMPARE(shown.Picker->DragBand(), 1);
    QTest::mouseRelease(shown.Picker, Qt::LeftButton, {}, QPoint(33, 5));
}

QTEST_MAIN(TestVelColorPick)
#include "tst_velcolorpick.moc"
