#include "Color.h"
#include "DesignTokens.h"
#include "ItemBytes.h"

#include <QtTest>

class TestDesignTokens : public QObject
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
    void hostile_data();
    void hostile();
};

namespace {
// A document of this many nested objects, a color token the innermost.
QByteArray Nested(int levels)
{
    return QByteArray("{\"g\":").repeated(levels - 2)
        + R"({"t":{"$type":"color","$value":"#010203"}})" + QByteArray("}").repeated(levels - 2);
}

// A group of color tokens "t0", "t1"..., each given by the function of its number.
QByteArray Group(int count, const std::function<QByteArray(int)> &value)
{
    QByteArray bytes = R"({"$type":"color")";
    for (int index = 0; index < count; ++index)
        bytes += ",\"t" + QByteArray::number(index) + "\":{\"$value\":" + value(index) + '}';
    return bytes + '}';
}
} // namespace

void TestDesignTokens::join_data()
{
    QTest::addColumn<QByteArrayList>("items");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty list") << QByteArrayList() << QByteArray("{}\n");
    QTest::newRow("identifiers, thousandths, lower-case hex")
        << QByteArrayList {"#FF8000  Brand orange! ", "gold", "#336699", "#010203 brand-ORANGE"}
        << QByteArray(R"({
  "brand-orange": {
    "$type": "color",
    "$value": {
      "colorSpace": "srgb",
      "components": [
        1,
        0.502,
        0
      ],
      "hex": "#ff8000"
    }
  },
  "color-2": {
    "$type": "color",
    "$value": {
      "colorSpace": "srgb",
      "components": [
        0.2,
        0.4,
        0.6
      ],
      "hex": "#336699"
    }
  },
  "brand-orange-2": {
    "$type": "color",
    "$value": {
      "colorSpace": "srgb",
      "components": [
        0.004,
        0.008,
        0.012
      ],
      "hex": "#010203"
    }
  }
}
)");
}

void TestDesignTokens::join()
{
    QFETCH(QByteArrayList, items);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(JoinDesignTokens(ToItems(items))), bytes);
}

void TestDesignTokens::recognised_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("tokens");
    QTest::newRow("object") << QByteArray("{}") << true;
    QTest::newRow("byte order mark and blanks") << Bytes("\xEF\xBB\xBF \r\n\t{") << true;
    QTest::newRow("a color list") << QByteArray("#FF8000 {orange}\r\n") << false;
    QTest::newRow("array") << QByteArray("[{}]") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("blanks") << QByteArray(" \r\n") << false;
    QTest::newRow("half a byte order mark") << Bytes("\xEF\xBB{}") << false;
    QTest::newRow("form feed is no JSON blank") << Bytes("\f{}") << false;
}

void TestDesignTokens::recognised()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, tokens);
    QCOMPARE(SplitDesignTokens(View(bytes)).has_value(), tokens);
}

void TestDesignTokens::split_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("items");
    QTest::newRow("groups, inherited and own types")
        << QByteArray(R"({
  "brand": {"$type": "color", "$description": "ours",
    "primary": {"$value": "#ff8000"},
    "count": {"$type": "number", "$value": "#ffffff"},
    "deep": {"accent": {"$value": {"colorSpace": "srgb", "components": [0, 0.5, 1]}}}},
  "untyped": {"$value": "#123456"},
  "size": {"$type": "color", "small": {"$type": "dimension", "$value": {"value": 4, "unit": "px"}}},
  "own": {"$type": "color", "$value": "#abc"}})")
        << QByteArrayList {"#FF8000 brand-primary", "#0080FF brand-deep-accent", "#AABBCC own"};
    QTest::newRow("value forms") << QByteArray(R"({"$type": "color",
  "none-alpha": {"$value": {"colorSpace": "srgb", "components": ["none", 1, 0.2], "alpha": 0.5}},
  "clamped": {"$value": {"colorSpace": "srgb", "components": [-0.5, 17, 0.25]}},
  "p3-hex": {"$value": {"colorSpace": "display-p3", "components": [0, 1, 0], "hex": "#00FF00"}},
  "p3-alone": {"$value": {"colorSpace": "display-p3", "components": [0, 1, 0]}},
  "two-components-hex": {"$value": {"colorSpace": "srgb", "components": [1, 0], "hex": "#0000ff"}},
  "text-component": {"$value": {"colorSpace": "srgb", "components": [1, "1", 0]}},
  "rgba": {"$value": "#f008"}, "rrggbbaa": {"$value": "#11223344"},
  "five": {"$value": "#12345"}, "word": {"$value": "red"}, "number": {"$value": 255},
  "not-hex": {"$value": "#ggg"}})")
                                 << QByteArrayList {
                                        "#00FF33 none-alpha", "#00FF40 clamped",
                                        "#00FF00 p3-hex",     "#0000FF two-components-hex",
                                        "#FF0000 rgba",       "#112233 rrggbbaa"};
    QTest::newRow("aliases") << QByteArray(R"({
  "early": {"$type": "color", "$value": "{base.blue}"},
  "base": {"$type": "color", "blue": {"$value": "#0000ff"}, "text": {"$type": "string", "$value": "#ff0000"}},
  "chain": {"$value": "{early}"},
  "loop": {"$type": "color", "a": {"$value": "{loop.b}"}, "b": {"$value": "{loop.a}"}, "into": {"$value": "{loop.a}"}},
  "self": {"$type": "color", "$value": "{self}"},
  "missing": {"$type": "color", "$value": "{base.red}"},
  "group": {"$type": "color", "$value": "{base}"},
  "past-token": {"$type": "color", "$value": "{base.blue.x}"},
  "typed-target": {"$type": "color", "$value": "{base.text}"},
  "number": {"$type": "number", "$value": "{base.blue}"}})")
                             << QByteArrayList {"#0000FF early", "#0000FF base-blue",
                                                "#0000FF chain"};
    QTest::newRow("keys with $ are neither groups nor tokens") << QByteArray(R"({
  "$extensions": {"tool": {"$type": "color", "$value": "#ffffff"}},
  "$root": {"$type": "color", "$value": "#ffffff"},
  "g": {"$type": "color", "$x": {"$value": "#ffffff"}, "ok": {"$value": "#000000"}}})")
                                                               << QByteArrayList {"#000000 g-ok"};
    QTest::newRow("names trimmed, one line, cut at a character")
        << QByteArray("{\"$type\":\"color\",\" a\\tb\\n \":{\"$value\":\"#000000\"},\"a"
                      + QByteArray("\xC3\xA9").repeated(200) + "\":{\"$value\":\"#000000\"}}")
        << QByteArrayList {"#000000 a\tb", "#000000 a" + QByteArray("\xC3\xA9").repeated(127)};
    QTest::newRow("a byte order mark")
        << Bytes("\xEF\xBB\xBF{\"c\":{\"$type\":\"color\",\"$value\":"
                 "\"#010203\"}}")
        << QByteArrayList {"#010203 c"};
    QTest::newRow("no color tokens") << QByteArray(R"({"size": {"$type": "dimension",
        "$value": {"value": 4, "unit": "px"}}, "loose": "#ffffff", "list": [{"$value": "#fff"}]})")
                                     << QByteArrayList();
    QTest::newRow("not JSON: cut short")
        << QByteArray(R"({"a": {"$type": "color", )") << QByteArrayList();
    QTest::newRow("not JSON: trailing comma")
        << QByteArray(R"({"a": {"$type": "color", "$value": "#fff"},})") << QByteArrayList();
    QTest::newRow("not JSON: text after it")
        << QByteArray(R"({"a": {"$type": "color", "$value": "#fff"}} #000000)") << QByteArrayList();
    QTest::newRow("not JSON: invalid UTF-8 in a key")
        << Bytes("{\"a\xFF\": {\"$type\": \"color\", \"$value\": \"#fff\"}}") << QByteArrayList();
    QTest::newRow("nested to the limit")
        << Nested(DesignTokensMaxNesting)
        << QByteArrayList {"#010203 " + QByteArray("g-").repeated(DesignTokensMaxNesting - 2)
                           + "t"};
    QTest::newRow("nested past the limit")
        << Nested(DesignTokensMaxNesting + 1) << QByteArrayList();
}

void TestDesignTokens::split()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, items);
    const std::optional<TStringList> read = SplitDesignTokens(View(bytes));
    QVERIFY(read);
    QCOMPARE(ToByteArrays(*read), items);
}

// Written and read, every channel value comes back, and the names are the identifiers.
void TestDesignTokens::roundTrip()
{
    QByteArrayList items {"#FF8000 Brand orange", "not a color", "#FF8000 brand orange", "#000000"};
    QByteArrayList expected {"#FF8000 brand-orange", "#FF8000 brand-orange-2", "#000000 color-3"};
    for (int channel = 0; channel < 256; ++channel) {
        const QByteArray code
            = QByteArray::fromStdString(ColorCode(channel, (channel * 7 + 3) % 256, 255 - channel));
        items << code + " level " + QByteArray::number(channel);
        expected << code + " level-" + QByteArray::number(channel);
    }
    const std::string written = JoinDesignTokens(ToItems(items));
    const std::optional<TStringList> read = SplitDesignTokens(written);
    QVERIFY(read);
    QCOMPARE(ToByteArrays(*read), expected);
    QCOMPARE(JoinDesignTokens(*read), written);
}

// Documents made to exhaust the reader: each is read at once, to what it holds.
void TestDesignTokens::hostile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("colors");
    QTest::newRow("objects 100,000 deep")
        << QByteArray("{\"a\":").repeated(100000) + '1' + QByteArray("}").repeated(100000) << 0;
    QTest::newRow("arrays 100,000 deep, never closed")
        << "{\"a\":" + QByteArray("[").repeated(100000) << 0;
    QTest::newRow("200,000 tokens in one group")
        << Group(200000, [](int) { return QByteArray("\"#fff\""); }) << 200000;
    QTest::newRow("200,000 objects in an array")
        << "{\"a\":[" + QByteArray("{},").repeated(199999) + "{}]}" << 0;
    QTest::newRow("an alias chain 100,000 long") << Group(100000, [](int index) {
        return index == 99999 ? QByteArray("\"#fff\"")
                              : "\"{t" + QByteArray::number(index + 1) + "}\"";
    }) << 100000;
    QTest::newRow("100,000 aliases of one long chain's start") << Group(100000, [](int index) {
        return index < 50000 ? "\"{t" + QByteArray::number(index + 1) + "}\""
                             : QByteArray("\"{t0}\"");
    }) << 0;
}

void TestDesignTokens::hostile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, colors);
    QElapsedTimer clock;
    clock.start();
    const std::optional<TStringList> read = SplitDesignTokens(View(bytes));
    // Seconds on the slowest machine that runs the tests; the n² readings took minutes.
    QCOMPARE_LT(clock.elapsed(), 10000);
    QVERIFY(read);
    QCOMPARE(int(read->size()), colors);
}

QTEST_APPLESS_MAIN(TestDesignTokens)
#include "tst_designtokens.moc"
