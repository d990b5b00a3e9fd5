#include "GimpPalette.h"
#include "ItemBytes.h"

#include <QtTest>

class TestGimpPalette : public QObject
{
    Q_OBJECT

private slots:
    void join_data();
    void join();
    void recognised_data();
    void recognised();
    void split_data();
    void split();
    void roundTrip();
};

void TestGimpPalette::join_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArrayList>("items");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty list") << QByteArray("empty") << QByteArrayList()
                                << Bytes("GIMP Palette\nName: empty\nColumns: 8\n");
    QTest::newRow("names, or the code where there is none")
        << QByteArray("mine")
        << QByteArrayList {"#FF8000", "#ff8000 Brand orange", "#000000 ", "#0000ffblue",
                           "#00FF7F  caf\xC3\xA9\tau lait"}
        << Bytes("GIMP Palette\nName: mine\nColumns: 8\n"
                 "255 128 0\t#FF8000\n255 128 0\tBrand orange\n0 0 0\t#000000\n"
                 "0 0 255\tblue\n0 255 127\t caf\xC3\xA9\tau lait\n");
    QTest::newRow("items that are no color are left out")
        << QByteArray("mixed")
        << QByteArrayList {"", "gold", "#12345 five", "#GG0000 gg", "x123456 x", "#00"}
        << Bytes("GIMP Palette\nName: mixed\nColumns: 8\n18 52 86\tx\n");
    QTest::newRow("a name keeps to its line")
        << Bytes("two\r\nlines\n") << QByteArrayList {"#FFFFFF"}
        << Bytes("GIMP Palette\nName: two  lines \nColumns: 8\n255 255 255\t#FFFFFF\n");
}

void TestGimpPalette::join()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArrayList, items);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(JoinGimpPalette(View(name), ToItems(items))), bytes);
}

void TestGimpPalette::recognised_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("palette");
    QTest::newRow("LF") << Bytes("GIMP Palette\n0 0 0\n") << true;
    QTest::newRow("CR LF") << Bytes("GIMP Palette\r\n0 0 0\r\n") << true;
    QTest::newRow("trailing blanks") << Bytes("GIMP Palette \t\n") << true;
    QTest::newRow("header alone") << Bytes("GIMP Palette") << true;
    QTest::newRow("UTF-8 byte order mark") << Bytes("\xEF\xBB\xBFGIMP Palette\r\n") << true;
    QTest::newRow("half a byte order mark") << Bytes("\xEF\xBBGIMP Palette\n") << false;
    QTest::newRow("two byte order marks")
        << Bytes("\xEF\xBB\xBF\xEF\xBB\xBFGIMP Palette\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("a color list") << Bytes("#800000\r\nGIMP Palette\r\n") << false;
    QTest::newRow("more on the line") << Bytes("GIMP Palettes\n") << false;
    QTest::newRow("lower case") << Bytes("gimp palette\n") << false;
    QTest::newRow("indented") << Bytes(" GIMP Palette\n") << false;
}

void TestGimpPalette::recognised()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, palette);
    QCOMPARE(IsGimpPalette(View(bytes)), palette);
}

void TestGimpPalette::split_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("items");
    QTest::newRow("header alone") << Bytes("GIMP Palette\n") << QByteArrayList();
    QTest::newRow("header lines, comments, names")
        << Bytes("GIMP Palette\nName: Warm\nColumns: 4\n#\n# red first\n"
                 "255   0   0\tRed\n  0 128 255\n 12 34 56 with spaces in its name\n")
        << QByteArrayList {"#FF0000 Red", "#0080FF", "#0C2238 with spaces in its name"};
    QTest::newRow("names trimmed, inner tabs kept")
        << Bytes("GIMP Palette\n255 128 0\t Brand orange \t\n1 2 3   \t\n4 5 6 a\tb\n")
        << QByteArrayList {"#FF8000 Brand orange", "#010203", "#040506 a\tb"};
    QTest::newRow("UTF-8 names") << Bytes("GIMP Palette\n0 255 127\tFr\xC3\xBChling\n")
                                 << QByteArrayList {"#00FF7F Fr\xC3\xBChling"};
    QTest::newRow("earlier versions wrote the code as the name")
        << Bytes("GIMP Palette\nName: old\nColumns: 8\n255 128 0\t#FF8000\n255 128 0\t#ff8000\n"
                 "255 128 0\t#000000\n")
        << QByteArrayList {"#FF8000", "#FF8000", "#FF8000 #000000"};
    QTest::newRow("CR LF, blank lines, tabs")
        << Bytes("GIMP Palette\r\n\r\n1\t2\t3\r\n \t\r\n4 5 6\r\n")
        << QByteArrayList {"#010203", "#040506"};
    QTest::newRow("malformed lines are skipped")
        << Bytes("GIMP Palette\n256 0 0\n1 2\na b c\n1.5 2 3\n-1 2 3\n1 2 3x\n+1 2 3\n"
                 "0x1 2 3\n1,2,3\n255 255 255\n")
        << QByteArrayList {"#FFFFFF"};
    QTest::newRow("leading zeros")
        << Bytes("GIMP Palette\n007 010 255\n") << QByteArrayList {"#070AFF"};
}

void TestGimpPalette::split()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, items);
    QCOMPARE(ToByteArrays(SplitGimpPalette(View(bytes))), items);
}

// Saved and loaded, the colors come back with their names in their order; items without a color
// are left out, and a code's case is the palette's.
void TestGimpPalette::roundTrip()
{
    const TStringList items {
        "#FF8000 Brand orange", "#0A0B0C", "nothing", "#ff8000 orange", "#FFFFFF Wei\xC3\x9F",
        "#FF8000 Brand orange"};
    const std::string bytes = JoinGimpPalette("round", items);
    QVERIFY(IsGimpPalette(bytes));
    const QByteArrayList loaded {"#FF8000 Brand orange", "#0A0B0C", "#FF8000 orange",
                                 "#FFFFFF Wei\xC3\x9F", "#FF8000 Brand orange"};
    QCOMPARE(ToByteArrays(SplitGimpPalette(bytes)), loaded);
    QCOMPARE(JoinGimpPalette("round", ToItems(loaded)), bytes);
}

QTEST_APPLESS_MAIN(TestGimpPalette)
#include "tst_gimppalette.moc"
