/*
 * Checks the banner animation in three layers: the table that gives each step its top row in a
 * tall picture, the picture resource itself, and the drawing of one step. Steps count from 1 to
 * BannerStepCount, and a step shows BannerViewRows rows from its offset down. The table is tested
 * by sample rows, by its limits, and by the shape of its motion, where later moves are compared
 * with the first frame's settling. The program's icon resource is checked at the end.
 */
#include "BannerOffsets.h"
#include "BannerPicture.h"

#include <QPainter>
#include <QSet>
#include <QtTest>

#include <stdexcept>

class TestBanner : public QObject
{
    Q_OBJECT

private slots:
    void tellingRows_data();
    void tellingRows();
    void stepsOutsideTheTableAreRejected();
    void rowsStayInsideTheShownPartOfThePicture();
    void motionHasNoJumpsIncludingTheWrap();
    void movesRampThenSettleLikeTheFirstFrame_data();
    void movesRampThenSettleLikeTheFirstFrame();
    void pictureResource();
    void restFramesCarryContent();
    void stepDrawsItsRowsUnscaled_data();
    void stepDrawsItsRowsUnscaled();
    void iconResource();
};

void TestBanner::tellingRows_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("row");
    // First step, last step and the row they share. The samples sit at holds, turning points and
    // both ends of the ramps: steps 74 and 109, for instance, begin and end the first ramp at rows
    // 34 and 174.
    const int cases[][3] = {
        {1, 1, 40},      {7, 7, 54},      {27, 30, 18},    {63, 73, 30},    {74, 74, 34},
        {109, 109, 174}, {110, 110, 179}, {111, 111, 183}, {112, 112, 187}, {119, 121, 204},
        {175, 185, 180}, {186, 186, 184}, {221, 221, 324}, {287, 297, 330}, {343, 345, 504},
        {399, 400, 480}, {401, 401, 479}, {406, 406, 459}, {407, 407, 450}, {448, 453, 40},
    };
    for (const auto &c : cases)
        QTest::addRow("steps %d-%d", c[0], c[1]) << c[0] << c[1] << c[2];
}

void TestBanner::tellingRows()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, row);
    for (int step = first; step <= last; ++step)
        QCOMPARE(BannerOffset(step), row);
}

void TestBanner::stepsOutsideTheTableAreRejected()
{
    // The last step is still valid, as steps count from 1; the numbers just outside either end
    // must throw rather than read past the table.
    QCOMPARE(BannerOffset(BannerStepCount), 40);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, BannerOffset(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, BannerOffset(BannerStepCount + 1));
}

void TestBanner::rowsStayInsideTheShownPartOfThePicture()
{
    const auto &rows = BannerOffsets();
    QCOMPARE(*std::min_element(rows.begin(), rows.end()), 18);
    QCOMPARE(*std::max_element(rows.begin(), rows.end()), 504);
    // The lowest view starts at row 504 and is 150 rows high, so it ends at 654 of the picture's
    // 660 rows.
    QVERIFY(504 + BannerViewRows <= LoadBannerPicture().height());
}

// The picture moves smoothly: four rows a step on the ramps, ten on the way back, and the wrap
// from the last step to the first continues the final hold.
void TestBanner::motionHasNoJumpsIncludingTheWrap()
{
    for (int step = 1; step <= BannerStepCount; ++step) {
        // Gives step + 1, except that the last step leads back to 1.
        const int next = step % BannerStepCount + 1;
        const int jump = std::abs(BannerOffset(next) - BannerOffset(step));
        QVERIFY2(jump <= 10, qPrintable(QStringLiteral("step %1 to %2").arg(step).arg(next)));
    }
}

void TestBanner::movesRampThenSettleLikeTheFirstFrame_data()
{
    QTest::addColumn<int>("rampStart");
    QTest::addColumn<int>("from");
    QTest::addRow("30 to 180") << 74 << 30;
    QTest::addRow("180 to 330") << 186 << 180;
    QTest::addRow("330 to 480") << 298 << 330;
}

// A move is a ramp of 36 steps, three steps that this test passes over, then 63 settling steps.
// From step 74 at row 30 the ramp ends at step 109 on 30 + 4 * 36 = 174, and settling starts at
// step 113.
void TestBanner::movesRampThenSettleLikeTheFirstFrame()
{
    QFETCH(int, rampStart);
    QFETCH(int, from);
    constexpr int rampSteps = 36;
    constexpr int settlingSteps = 63;
    for (int i = 1; i <= rampSteps; ++i)
        QCOMPARE(BannerOffset(rampStart + i - 1), from + 4 * i);
    const int settleStart = rampStart + rampSteps + 3;
    // Both sides are distances from a rest row, 30 for the first frame and one view further than
    // from for this one. Step 113 must therefore lie at 180 + 10 = 190, since step 1 lies at 40.
    for (int i = 0; i < settlingSteps; ++i)
        QCOMPARE(BannerOffset(settleStart + i) - (from + BannerViewRows), BannerOffset(1 + i) - 30);
    // One step after the settling the picture rests exactly on the next frame: step 176 at row
    // 180.
    QCOMPARE(BannerOffset(settleStart + settlingSteps), from + BannerViewRows);
}

void TestBanner::pictureResource()
{
    const QImage picture(QStringLiteral(":/HEHE"));
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(150, 660));
    QCOMPARE(picture.format(), QImage::Format_Indexed8);
    QVERIFY(picture.colorCount() > 1);
    QVERIFY(picture.colorCount() <= 256);

    const QImage loaded = LoadBannerPicture();
    QCOMPARE(loaded.size(), picture.size());
    // Images of different formats never compare equal, so the indexed original is converted first;
    // the test thus leaves the loaded format open.
    QCOMPARE(loaded, picture.convertToFormat(loaded.format()));
}

// A blank or misplaced drawing would leave a rest frame in one or two flat colors.
void TestBanner::restFramesCarryContent()
{
    const QImage picture = LoadBannerPicture();
    // The rest rows lie one view of 150 rows apart, so the frames adjoin without overlapping.
    for (int top : {30, 180, 330, 480}) {
        QSet<QRgb> colors;
        // Leaves out 20 rows at the top and bottom of each frame, so that only its middle 110 rows
        // count.
        for (int y = top + 20; y < top + 130; ++y)
            for (int x = 0; x < picture.width(); ++x)
                colors.insert(picture.pixel(x, y));
        QVERIFY2(colors.size() > 20, qPrintable(QStringLiteral("frame at row %1").arg(top)));
    }
}

void TestBanner::stepDrawsItsRowsUnscaled_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("top");
    QTest::addRow("first") << 1 << 40;
    QTest::addRow("highest") << 27 << 18;
    QTest::addRow("lowest") << 343 << 504;
    QTest::addRow("last") << 453 << 40;
}

void TestBanner::stepDrawsItsRowsUnscaled()
{
    QFETCH(int, step);
    QFETCH(int, top);
    const QImage picture = LoadBannerPicture();
    QImage box(200, 200, QImage::Format_RGB32);
    // A background color that shows where nothing was drawn.
    box.fill(Qt::magenta);
    {
        // The block ends the painter before the box is read.
        QPainter canvas(&box);
        DrawBannerStep(canvas, picture, step);
    }
    // Equality pixel by pixel rules out scaling and a shifted row, and it needs the loaded picture
    // in the box's format, RGB32.
    QCOMPARE(box.copy(0, 0, 150, 150), picture.copy(0, top, 150, 150));
    // The first pixels to the right of and below the 150 by 150 view must keep the background, so
    // the drawing may not spill over its edges.
    QCOMPARE(box.pixelColor(150, 0), QColor(Qt::magenta));
    QCOMPARE(box.pixelColor(0, 150), QColor(Qt::magenta));
}

void TestBanner::iconResource()
{
    const QImage icon(QStringLiteral(":/huevane.png"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
}

QTEST_MAIN(TestBanner)
#include "tst_banner.moc"
