#include "ColorListText.h"
#include "ItemBytes.h"

#include <QtTest>

class TestColorListText : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void builtInList();
    void join_data();
    void join();
    void roundTrip_data();
    void roundTrip();
    void itemColor_data();
    void itemColor();
};

void TestColorListText::split_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("items");
    QTest::newRow("empty") << QByteArray() << QByteArrayList();
    QTest::newRow("no line end") << Bytes("#800000") << QByteArrayList {"#800000"};
    QTest::newRow("final CR LF adds nothing")
        << Bytes("#800000\r\n#008000\r\n") << QByteArrayList {"#800000", "#008000"};
    QTest::newRow("text after last line end")
        << Bytes("#800000\r\n#008000") << QByteArrayList {"#800000", "#008000"};
    QTest::newRow("CR CR") << Bytes("#800000\r\r#008000")
                           << QByteArrayList {"#800000", "", "#008000"};
    QTest::newRow("LF CR") << Bytes("#800000\n\r#008000")
                           << QByteArrayList {"#800000", "", "#008000"};
    QTest::newRow("CR LF") << Bytes("#800000\r\n#008000") << QByteArrayList {"#800000", "#008000"};
    QTest::newRow("lone CR and LF") << Bytes("a\rb\nc") << QByteArrayList {"a", "b", "c"};
    QTest::newRow("LF then CR LF") << Bytes("a\n\r\nb") << QByteArrayList {"a", "", "b"};
    QTest::newRow("one line end") << Bytes("\r\n") << QByteArrayList {""};
    QTest::newRow("only line ends") << Bytes("\n\n\r\r") << QByteArrayList {"", "", "", ""};
    QTest::newRow("NUL mid line") << Bytes("a\r\nbc\0d\r\ne") << QByteArrayList {"a", "bc"};
    QTest::newRow("NUL after line end") << Bytes("a\r\n\0b\r\n") << QByteArrayList {"a"};
    QTest::newRow("NUL first") << Bytes("\0a\r\n") << QByteArrayList();
    QTest::newRow("non-ASCII kept as bytes")
        << Bytes("\xC3\xA9t\xE9\r\n\xFF\x80") << QByteArrayList {"\xC3\xA9t\xE9", "\xFF\x80"};
    QTest::newRow("not trimmed") << Bytes(" #FF0000\t \r\n") << QByteArrayList {" #FF0000\t "};
}

void TestColorListText::split()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, items);
    QCOMPARE(ToByteArrays(SplitColorList(View(bytes))), items);
}

void TestColorListText::builtInList()
{
    const QByteArrayList expected {"#800000", "#008000", "#000080", "#FFCC00",
                                   "#FF0000", "#C0C0C0", "#FFFFFF", "#000000"};
    QCOMPARE(ToByteArrays(SplitColorList(BuiltInColorListText)), expected);
}

void TestColorListText::join_data()
{
    QTest::addColumn<QByteArrayList>("items");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty list, no bytes") << QByteArrayList() << QByteArray();
    QTest::newRow("one item") << QByteArrayList {"#FFCC00"} << Bytes("#FFCC00\r\n");
    QTest::newRow("empty items") << QByteArrayList {"", ""} << Bytes("\r\n\r\n");
    QTest::newRow("in order") << QByteArrayList {"#800000", "x", "#800000"}
                              << Bytes("#800000\r\nx\r\n#800000\r\n");
}

void TestColorListText::join()
{
    QFETCH(QByteArrayList, items);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(JoinColorList(ToItems(items))), bytes);
}

// Content without NUL whose every line ends in CR LF survives reading and writing unchanged.
void TestColorListText::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("codes") << Bytes("#800000\r\n#ffcc00\r\n#FFCC00 gold\r\n");
    QTest::newRow("empty lines") << Bytes("\r\n#800000\r\n\r\n\r\n");
    QTest::newRow("non-ASCII and controls") << Bytes("\xC3\xA9\xFF\x01\t\x7F\r\n\x80 \x81\r\n");
    QTest::newRow("long line") << QByteArray(100000, 'A') + "\r\n";
}

void TestColorListText::roundTrip()
{
    QFETCH(QByteArray, bytes);
    const TStringList items = SplitColorList(View(bytes));
    QCOMPARE(QByteArray::fromStdString(JoinColorList(items)), bytes);
    QCOMPARE(SplitColorList(JoinColorList(items)), items);
}

void TestColorListText::itemColor_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<int>("color");
    QTest::newRow("upper case") << Bytes("#FFCC00") << true << 0x00CCFF;
    QTest::newRow("lower case") << Bytes("#ffcc00") << true << 0x00CCFF;
    QTest::newRow("red first") << Bytes("#800000") << true << 0x000080;
    QTest::newRow("blue last") << Bytes("#000080") << true << 0x800000;
    QTest::newRow("text after the code") << Bytes("#FFCC00 gold") << true << 0x00CCFF;
    QTest::newRow("first character not examined") << Bytes("xFFCC00") << true << 0x00CCFF;
    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("too short") << Bytes("#FFCC0") << false << 0;
    QTest::newRow("not hex") << Bytes("#FFCG00") << false << 0;
    QTest::newRow("sign") << Bytes("#-1CC00") << false << 0;
    QTest::newRow("space") << Bytes("# FCC00") << false << 0;
    QTest::newRow("other text") << Bytes("colors of the sea") << false << 0;
}

void TestColorListText::itemColor()
{
    QFETCH(QByteArray, item);
    QFETCH(bool, wellFormed);
    QFETCH(int, color);
    const std::optional<TColor> result = ItemColor(View(item));
    QCOMPARE(result.has_value(), wellFormed);
    if (wellFormed)
        QCOMPARE(*result, color);
}

QTEST_APPLESS_MAIN(TestColorListText)
#include "tst_colorlisttext.moc"
