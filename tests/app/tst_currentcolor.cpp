#include "CurrentColor.h"

#include <QtTest>

Q_DECLARE_METATYPE(TColorChannels)

// The current color's own rules: what it keeps, and how often its views follow.
class TestCurrentColor : public QObject
{
    Q_OBJECT

private slots:
    void keepsEightBitsAndWebSafeLevels_data();
    void keepsEightBitsAndWebSafeLevels();
    void viewsFollowEverySetOnce();
    void viewWritingBackWhileFollowing();
};

void TestCurrentColor::keepsEightBitsAndWebSafeLevels_data()
{
    QTest::addColumn<bool>("safe");
    QTest::addColumn<TColorChannels>("set");
    QTest::addColumn<TColorChannels>("kept");
    QTest::newRow("in range") << false << TColorChannels {1, 128, 255}
                              << TColorChannels {1, 128, 255};
    QTest::newRow("outside 0..255") << false << TColorChannels {300, -1, 256}
                                    << TColorChannels {44, 255, 0};
    QTest::newRow("web-safe") << true << TColorChannels {25, 26, 128}
                              << TColorChannels {51, 51, 153};
    QTest::newRow("web-safe, outside 0..255") << true << TColorChannels {300, 511, -1}
                                              << TColorChannels {51, 255, 255};
}

void TestCurrentColor::keepsEightBitsAndWebSafeLevels()
{
    QFETCH(bool, safe);
    QFETCH(TColorChannels, set);
    QFETCH(TColorChannels, kept);
    TCurrentColor color;
    color.SetSafeColors(safe, nullptr);
    color.Set(set, nullptr);
    QCOMPARE(color.Channels().Red, kept.Red);
    QCOMPARE(color.Channels().Green, kept.Green);
    QCOMPARE(color.Channels().Blue, kept.Blue);
}

// A view left with a text of its own shows the color again when the same color is set.
void TestCurrentColor::viewsFollowEverySetOnce()
{
    TCurrentColor color;
    QSignalSpy changed(&color, &TCurrentColor::Changed);
    color.Set({1, 2, 3}, this);
    color.Set({1, 2, 3}, &color);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).value<QObject *>(), this);
    QCOMPARE(changed.at(1).at(0).value<QObject *>(), &color);

    color.SetSafeColors(true, this); // the color moves to its web-safe neighbour, followed once
    QCOMPARE(changed.size(), 3);
    QVERIFY(color.Channels() == (TColorChannels {0, 0, 0}));
}

// A view that sets the color it was given changes nothing; one that sets another color is
// followed by every view once more, after all of them have followed the first.
void TestCurrentColor::viewWritingBackWhileFollowing()
{
    TCurrentColor color;
    QList<TColorChannels> first;
    QList<TColorChannels> second;
    connect(&color, &TCurrentColor::Changed, this, [&] {
        first << color.Channels();
        color.Set(color.Channels(), nullptr);
        if (color.CurRed() == 10)
            color.Set({20, 0, 0}, nullptr);
    });
    connect(&color, &TCurrentColor::Changed, this, [&] { second << color.Channels(); });

    color.Set({10, 0, 0}, nullptr);
    QCOMPARE(first.size(), 2);
    QVERIFY(first.at(0) == (TColorChannels {10, 0, 0}));
    QVERIFY(first.at(1) == (TColorChannels {20, 0, 0}));
    QCOMPARE(second.size(), 2);
    QVERIFY(second.at(0) == (TColorChannels {20, 0, 0})); // the second view saw the newer color
    QVERIFY(second.at(1) == (TColorChannels {20, 0, 0}));
}

QTEST_GUILESS_MAIN(TestCurrentColor)
#include "tst_currentcolor.moc"
