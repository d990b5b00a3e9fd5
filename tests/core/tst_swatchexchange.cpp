#include "ColorListText.h"
#include "ItemBytes.h"
#include "SwatchExchange.h"

#include <QtEndian>
#include <QtTest>

#include <limits>

// Swatch files are built here field by field, the way a hex editor shows them, so that a fixture
// says what each byte is and a hostile one says which field lies.
namespace {
QByteArray Uint16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Uint32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Float(float value)
{
    return Uint32(std::bit_cast<quint32>(value));
}

// The name's count of UTF-16 units with its NUL, the units big-endian, the NUL.
QByteArray Name(const QString &name)
{
    QByteArray bytes = Uint16(static_cast<quint16>(name.size() + 1));
    for (const QChar unit : name)
        bytes += Uint16(unit.unicode());
    return bytes + Uint16(0);
}

// A color entry's body: name, model, components, color type (2, a process color).
QByteArray Entry(const QString &name, const char (&model)[5], std::initializer_list<float> values)
{
    QByteArray bytes = Name(name) + QByteArray(model, 4);
    for (const float value : values)
        bytes += Float(value);
    return bytes + Uint16(2);
}

QByteArray Block(quint16 type, const QByteArray &body)
{
    return Uint16(type) + Uint32(static_cast<quint32>(body.size())) + body;
}

QByteArray ColorBlock(const QString &name, const char (&model)[5],
                      std::initializer_list<float> values)
{
    return Block(0x0001, Entry(name, model, values));
}

QByteArray GroupStart(const QString &name)
{
    return Block(0xC001, Name(name));
}

QByteArray GroupEnd()
{
    return Block(0xC002, QByteArray());
}

// "ASEF", version 1.0, the block count as given, then the blocks.
QByteArray File(quint32 count, const QByteArrayList &blocks)
{
    return QByteArray("ASEF") + Uint16(1) + Uint16(0) + Uint32(count) + blocks.join();
}

QByteArray File(const QByteArrayList &blocks)
{
    return File(static_cast<quint32>(blocks.size()), blocks);
}
} // namespace

class TestSwatchExchange : public QObject
{
    Q_OBJECT

private slots:
    void join_data();
    void join();
    void split_data();
    void split();
    void notSwatchExchange_data();
    void notSwatchExchange();
    void roundTrip();
    void longName();
};

void TestSwatchExchange::join_data()
{
    QTest::addColumn<QByteArrayList>("items");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty list") << QByteArrayList()
                                << QByteArray::fromHex("41534546 0001 0000 00000000");
    // 128 / 255 as a 32-bit float is 3F008081; U+1F308 is D83C DF08 in UTF-16; the stray byte FF
    // is U+FFFD.
    QTest::newRow("names, the code where there is none, items without a color left out")
        << QByteArrayList {"#FF8000 Caf\xC3\xA9", "gold", "#000080",
                           "#00ff00 \xF0\x9F\x8C\x88 x\xFF", "#12345 five"}
        << QByteArray::fromHex("41534546 0001 0000 00000003"
                               "0001 0000001E 0005 0043 0061 0066 00E9 0000 52474220"
                               "    3F800000 3F008081 00000000 0000"
                               "0001 00000024 0008 0023 0030 0030 0030 0030 0038 0030 0000 52474220"
                               "    00000000 00000000 3F008081 0000"
                               "0001 00000020 0006 D83C DF08 0020 0078 FFFD 0000 52474220"
                               "    00000000 3F800000 00000000 0000");
}

void TestSwatchExchange::join()
{
    QFETCH(QByteArrayList, items);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(JoinSwatchExchange(ToItems(items))), bytes);
}

void TestSwatchExchange::split_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("items");

    // The Lab and CMYK codes were worked out apart from this program, in a throwaway Python script
    // after Bruce Lindbloom's equations and constants (Lab to XYZ with his D50 white, his Bradford
    // D50-to-D65 matrix, his XYZ-to-sRGB matrix and companding, each channel clamped in linear
    // light) and after R = 255 (1 - C)(1 - K). None lies within 0.06 of a rounding tie, so the
    // small differences of white points between his constants and ours do not show.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    QTest::newRow("every model, inside and outside a group")
        << File({ColorBlock("Orange", "RGB ", {1, 0.5f, 0}), GroupStart("Brand"),
                 ColorBlock("Mid gray", "Gray", {0.5f}),
                 ColorBlock("Teal ink", "CMYK", {0.75f, 0.125f, 0.5f, 0.25f}),
                 ColorBlock("Red ink", "CMYK", {0, 1, 1, 0}),
                 ColorBlock("Leaf", "LAB ", {0.75f, -40, 60}),
                 ColorBlock("Violet", "LAB ", {0.32f, 48, -64}), GroupEnd(),
                 ColorBlock("Pale", "LAB ", {0.88f, -8, 16}),
                 ColorBlock(QString(), "LAB ", {1, 0, 0}),
                 ColorBlock("Beyond sRGB", "LAB ", {0.5f, 127, -128})})
        << QByteArrayList {"#FF8000 Orange",  "#808080 Mid gray", "#30A760 Teal ink",
                           "#FF0000 Red ink", "#84CB3C Leaf",     "#6328B3 Violet",
                           "#D7E1BE Pale",    "#FFFFFF",          "#D600FF Beyond sRGB"};
    QTest::newRow("names: our code for none, one line, trimmed, up to the NUL")
        << File({ColorBlock("#ff8000", "RGB ", {1, 0.5f, 0}),
                 ColorBlock("#000000", "RGB ", {1, 0.5f, 0}),
                 ColorBlock(" two\r\nlines\t", "Gray", {1}),
                 ColorBlock(QString("cut") + QChar(0) + "here", "Gray", {0}),
                 Block(0x0001, Uint16(0) + "Gray" + Float(1) + Uint16(2)),
                 ColorBlock(QString::fromUtf8("Fr\xC3\xBChling \xF0\x9F\x8C\xB1"), "Gray", {1})})
        << QByteArrayList {
               "#FF8000",     "#FF8000 #000000", "#FFFFFF two  lines",
               "#000000 cut", "#FFFFFF",         "#FFFFFF Fr\xC3\xBChling \xF0\x9F\x8C\xB1"};
    QTest::newRow("lone surrogates")
        << File({ColorBlock(QString("a") + QChar(0xD800) + "b", "Gray", {0}),
                 ColorBlock(QString("end") + QChar(0xD83C), "Gray", {0}),
                 ColorBlock(QString(QChar(0xDF08)) + QChar(0xD83C), "Gray", {0})})
        << QByteArrayList {"#000000 a\xEF\xBF\xBD"
                           "b",
                           "#000000 end\xEF\xBF\xBD", "#000000 \xEF\xBF\xBD\xEF\xBF\xBD"};
    // Lab 0, 127, 0 is a dark red, not black: #76000D by the same script.
    QTest::newRow("components clamped, not a number as 0")
        << File({ColorBlock("rgb", "RGB ", {nan, infinity, -infinity}),
                 ColorBlock("over", "RGB ", {1.5f, -0.5f, 2}),
                 ColorBlock("cmyk", "CMYK", {nan, -infinity, 0, nan}),
                 ColorBlock("lab", "LAB ", {nan, infinity, nan}),
                 ColorBlock("white", "LAB ", {infinity, nan, nan})})
        << QByteArrayList {"#00FF00 rgb", "#FF00FF over", "#FFFFFF cmyk", "#76000D lab",
                           "#FFFFFF white"};
    QTest::newRow("unknown blocks and models skipped")
        << File({Block(0x0003, "what"), ColorBlock("hsb", "HSB ", {0, 0, 0}),
                 ColorBlock("upper", "GRAY", {0}), Block(0xC001, QByteArray()),
                 ColorBlock("kept", "RGB ", {0, 0, 1})})
        << QByteArrayList {"#0000FF kept"};

    // Damaged or hostile files give the colors that can be read.
    const QByteArray first = ColorBlock("first", "Gray", {1});
    const QByteArray last = ColorBlock("last", "Gray", {0});
    QTest::newRow("header alone") << File({}) << QByteArrayList();
    QTest::newRow("header cut short") << QByteArray("ASEF\0\1\0\0\0", 9) << QByteArrayList();
    QTest::newRow("signature alone") << QByteArray("ASEF") << QByteArrayList();
    QTest::newRow("block count too high")
        << File(1000, {first, last}) << QByteArrayList {"#FFFFFF first", "#000000 last"};
    QTest::newRow("block count too low")
        << File(0, {first, last}) << QByteArrayList {"#FFFFFF first", "#000000 last"};
    QTest::newRow("block count the largest")
        << File(0xFFFFFFFF, {first}) << QByteArrayList {"#FFFFFF first"};
    QTest::newRow("block length past the end")
        << File({first, Uint16(0x0001) + Uint32(1000) + Entry("lost", "Gray", {0})})
        << QByteArrayList {"#FFFFFF first"};
    QTest::newRow("block length the largest")
        << File({first, Uint16(0x0001) + Uint32(0xFFFFFFFF) + last})
        << QByteArrayList {"#FFFFFF first"};
    QTest::newRow("file cut in the last block")
        << File({first, last.left(last.size() - 3)}) << QByteArrayList {"#FFFFFF first"};
    QTest::newRow("file cut in a block header")
        << File({first, last.left(5)}) << QByteArrayList {"#FFFFFF first"};
    QTest::newRow("name length past its block")
        << File({Block(0x0001, Uint16(200) + Entry("x", "Gray", {0}).mid(2)), last})
        << QByteArrayList {"#000000 last"};
    QTest::newRow("name length the largest")
        << File({Block(0x0001, Uint16(0xFFFF) + Entry("x", "Gray", {0}).mid(2)), last})
        << QByteArrayList {"#000000 last"};
    QTest::newRow("components past their block")
        << File({Block(0x0001, Name("short") + "RGB " + Float(1) + Float(1)), last})
        << QByteArrayList {"#000000 last"};
    QTest::newRow("odd block length: one byte over, kept")
        << File({Block(0x0001, Entry("odd", "Gray", {1}) + '\x7F'), last})
        << QByteArrayList {"#FFFFFF odd", "#000000 last"};
    QTest::newRow("odd block length: a byte short in the color type, kept")
        << File({Block(0x0001, Entry("odd", "Gray", {1}).chopped(1)), last})
        << QByteArrayList {"#FFFFFF odd", "#000000 last"};
    QTest::newRow("odd name count of bytes: the name runs into the model")
        << File({Block(0x0001, Uint16(3) + QByteArray("\0a\0", 3) + "Gray" + Float(0)), last})
        << QByteArrayList {"#000000 last"};
    QTest::newRow("an odd byte after the last block")
        << File({first}) + '\0' << QByteArrayList {"#FFFFFF first"};
}

void TestSwatchExchange::split()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, items);
    const std::optional<TStringList> read = SplitSwatchExchange(View(bytes));
    QVERIFY(read);
    QCOMPARE(ToByteArrays(*read), items);
}

void TestSwatchExchange::notSwatchExchange_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("signature cut short") << QByteArray("ASE");
    QTest::newRow("lower case") << QByteArray("asef\0\1\0\0\0\0\0\0", 12);
    QTest::newRow("a palette of another kind") << Bytes("GIMP Palette\n255 0 0\tRed\n");
    QTest::newRow("after a byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                           "ASEF");
}

void TestSwatchExchange::notSwatchExchange()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!SplitSwatchExchange(View(bytes)));
}

// Written and read, every level of every channel and every name comes back; codes in upper case,
// and a name that is a code other than the color's own survives.
void TestSwatchExchange::roundTrip()
{
    TStringList items {"#FF8000 Brand orange",
                       "#ff8000 orange",
                       "#0A0B0C",
                       "no color",
                       "#FFFFFF Wei\xC3\x9F \xE2\x9C\xA8",
                       "#123456 #654321"};
    for (int level = 0; level < 256; ++level)
        items.push_back(ColorCode(level, 255 - level, (level * 7) % 256));
    const std::optional<TStringList> read = SplitSwatchExchange(JoinSwatchExchange(items));
    QVERIFY(read);
    TStringList expected = items;
    expected[1] = "#FF8000 orange";
    expected.erase(expected.begin() + 3);
    QCOMPARE(ToByteArrays(*read), ToByteArrays(expected));
}

// A name's count of UTF-16 units is 16 bits: a longer name is cut to fit, never inside a character.
void TestSwatchExchange::longName()
{
    const std::string kept(65533, 'x');
    const std::string bytes = JoinSwatchExchange({"#FFFFFF " + kept + "\xF0\x9F\x8C\x88 more"});
    const std::optional<TStringList> read = SplitSwatchExchange(bytes);
    QVERIFY(read);
    QCOMPARE(read->size(), 1u);
    QVERIFY(read->front() == "#FFFFFF " + kept);
}

QTEST_APPLESS_MAIN(TestSwatchExchange)
#include "tst_swatchexchange.moc"
