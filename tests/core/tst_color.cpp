#include "Color.h"
#include "Rounding.h"

#include <QtTest>

class TestColor : public QObject
{
    Q_OBJECT

private slots:
    void safeChannel_data();
    void safeChannel();
    void rgb_data();
    void rgb();
    void channelHex_data();
    void channelHex();
    void codes();
    void parseHex_data();
    void parseHex();
    void parseHexRejects_data();
    void parseHexRejects();
    void tryParseHex_data();
    void tryParseHex();
    void tryParseHexRejects_data();
    void tryParseHexRejects();
    void roundHalfEven_data();
    void roundHalfEven();
};

void TestColor::safeChannel_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");
    const int cases[][2] = {{0, 0},     {24, 0},     {25, 51},    {75, 51},   {76, 102},
                            {126, 102}, {127, 153},  {177, 153},  {178, 204}, {228, 204},
                            {229, 255}, {255, 255},  {256, 255},  {279, 255}, {280, 306},
                            {331, 357}, {-1, 0},     {-76, 0},    {-77, -51}, {51, 51}};
    for (const auto &c : cases)
        QTest::addRow("%d", c[0]) << c[0] << c[1];
}

void TestColor::safeChannel()
{
    QFETCH(int, input);
    QFETCH(int, expected);
    QCOMPARE(SafeChannel(input), expected);
    if (input >= 0)
        QCOMPARE(SafeChannel(expected), expected); // levels map to themselves
}

void TestColor::rgb_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("packed");
    QTest::newRow("only low 8 bits") << 300 << 0 << 0 << 0x2C;
    QTest::newRow("gold") << 255 << 204 << 0 << 0xCCFF;
    QTest::newRow("white") << 255 << 255 << 255 << 0xFFFFFF;
    QTest::newRow("blue byte") << 0 << 0 << 1 << 0x010000;
    QTest::newRow("negative") << -1 << -256 << 256 << 0xFF;
}

void TestColor::rgb()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, packed);
    QCOMPARE(RGB(red, green, blue), packed);
    // SplitRGB undoes it, whatever the top byte holds.
    const TColorChannels bytes {red & 0xFF, green & 0xFF, blue & 0xFF};
    QCOMPARE(SplitRGB(packed), bytes);
    QCOMPARE(SplitRGB(packed | static_cast<TColor>(0xFF000000u)), bytes);
}

void TestColor::channelHex_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "00";
    QTest::newRow("one digit gets a zero") << 15 << "0F";
    QTest::newRow("16") << 16 << "10";
    QTest::newRow("255") << 255 << "FF";
    QTest::newRow("three digits") << 300 << "12C";
    QTest::newRow("four digits") << 4096 << "1000";
    QTest::newRow("minus one") << -1 << "FFFFFFFF";
    QTest::newRow("minus 256") << -256 << "FFFFFF00";
}

void TestColor::channelHex()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ChannelHex(value)), text);
}

void TestColor::codes()
{
    QCOMPARE(ColorCode(255, 204, 0), "#FFCC00");
    QCOMPARE(ColorCode(300, 0, 0), "#12C0000");
    QCOMPARE(ColorCode(0, 0, 0), "#000000");
    QCOMPARE(ColorCode(TColorChannels {300, 0, 9}), "#12C0009");
    QCOMPARE(ColorCode(TColor(0x7F00CCFF)), "#FFCC00");
    QCOMPARE(QuotedCode("#FFCC00"), "=\"#FFCC00\"");
    QCOMPARE(QuotedCode(ColorCode(300, 0, 0)).size(), 11u);
}

void TestColor::parseHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("upper") << "FF" << 255;
    QTest::newRow("lower") << "ff" << 255;
    QTest::newRow("mixed") << "aB" << 0xAB;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("leading zeros do not count") << "00000000FF" << 255;
    QTest::newRow("many zeros") << "0000000000000" << 0;
    QTest::newRow("eight digits negative") << "FFFFFFFF" << -1;
    QTest::newRow("lowest negative") << "80000000" << int(0x80000000);
    QTest::newRow("largest positive") << "7FFFFFFF" << 0x7FFFFFFF;
    QTest::newRow("single digit") << "F" << 15;
}

void TestColor::parseHex()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ParseHex(text.toStdString()), value);
}

void TestColor::parseHexRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ninth significant digit") << "100000000";
    QTest::newRow("empty") << "";
    QTest::newRow("leading blank") << " F";
    QTest::newRow("trailing blank") << "F ";
    QTest::newRow("sign") << "-1";
    QTest::newRow("plus") << "+1";
    QTest::newRow("hash") << "#FF";
    QTest::newRow("second prefix") << "$FF";
    QTest::newRow("not a digit") << "1G";
    QTest::newRow("c prefix") << "0x1F";
}

void TestColor::parseHexRejects()
{
    QFETCH(QString, text);
    try {
        ParseHex(text.toStdString());
        QFAIL("accepted");
    } catch (const EConvertError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), "'$" + text + "' is not a valid integer value");
    }
}

// The same tables: TryParseHex gives ParseHex's value, and nothing where ParseHex throws.
void TestColor::tryParseHex_data()
{
    parseHex_data();
}

void TestColor::tryParseHex()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    const std::optional<std::int32_t> parsed = TryParseHex(text.toStdString());
    QVERIFY(parsed.has_value());
    QCOMPARE(*parsed, value);
}

void TestColor::tryParseHexRejects_data()
{
    parseHexRejects_data();
}

void TestColor::tryParseHexRejects()
{
    QFETCH(QString, text);
    QVERIFY(!TryParseHex(text.toStdString()).has_value());
}

void TestColor::roundHalfEven_data()
{
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("expected");
    QTest::newRow("66.5 to even below") << 133 << 2 << 66;
    QTest::newRow("31.5 to even above") << 63 << 2 << 32;
    QTest::newRow("10.5") << 21 << 2 << 10;
    QTest::newRow("9.5") << 19 << 2 << 10;
    QTest::newRow("below half") << 133 << 6 << 22;
    QTest::newRow("above half") << 126 << 16 << 8;
    QTest::newRow("exact") << 10 << 5 << 2;
    QTest::newRow("-0.5 to zero") << -1 << 2 << 0;
    QTest::newRow("-1.5 to -2") << -3 << 2 << -2;
    QTest::newRow("-1.25") << -5 << 4 << -1;
}

void TestColor::roundHalfEven()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, expected);
    QCOMPARE(DivRoundHalfEven(numerator, denominator), expected);
}

QTEST_APPLESS_MAIN(TestColor)
#include "tst_color.moc"
