#include "CssPalette.h"
#include "ItemBytes.h"

#include <QtTest>

#include <array>

namespace {
using TWriter = std::string (*)(const TStringList &items);
constexpr std::array<std::pair<const char *, TWriter>, 3> Writers {{
    {"CSS properties", JoinCssProperties},
    {"SCSS variables", JoinScssVariables},
    {"Tailwind theme", JoinTailwindTheme},
}};

// Names that need cleaning, one that repeats another's identifier, a nameless color and an item
// without one.
const QByteArrayList Items {"#FF8000 Brand orange", "#ff8000 brand-orange", "#0A0B0C", "no color",
                            "#FFFFFF Wei\xC3\x9F & Co."};
// The same colors as read back: named by their identifiers.
const QByteArrayList ItemsReadBack {"#FF8000 brand-orange", "#FF8000 brand-orange-2",
                                    "#0A0B0C color-3", "#FFFFFF wei-co"};
} // namespace

class TestCssPalette : public QObject
{
    Q_OBJECT

private slots:
    void join_data();
    void join();
    void split_data();
    void split();
    void roundTrip_data();
    void roundTrip();
};

void TestCssPalette::join_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<QByteArrayList>("items");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("CSS properties")
        << 0 << Items
        << Bytes(":root {\n  --brand-orange: #ff8000;\n  --brand-orange-2: #ff8000;\n"
                 "  --color-3: #0a0b0c;\n  --wei-co: #ffffff;\n}\n");
    QTest::newRow("SCSS variables")
        << 1 << Items
        << Bytes("$brand-orange: #ff8000;\n$brand-orange-2: #ff8000;\n$color-3: #0a0b0c;\n"
                 "$wei-co: #ffffff;\n");
    QTest::newRow("Tailwind theme")
        << 2 << Items
        << Bytes("@theme {\n  --color-brand-orange: #ff8000;\n  --color-brand-orange-2: #ff8000;\n"
                 "  --color-color-3: #0a0b0c;\n  --color-wei-co: #ffffff;\n}\n");
    QTest::newRow("CSS properties, no colors")
        << 0 << QByteArrayList {"x"} << Bytes(":root {\n}\n");
    QTest::newRow("SCSS variables, no colors") << 1 << QByteArrayList() << QByteArray();
    QTest::newRow("Tailwind theme, no colors") << 2 << QByteArrayList() << Bytes("@theme {\n}\n");
}

void TestCssPalette::join()
{
    QFETCH(int, writer);
    QFETCH(QByteArrayList, items);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(Writers[std::size_t(writer)].second(ToItems(items))), text);
}

void TestCssPalette::split_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("styleSheet");
    QTest::addColumn<QByteArrayList>("items");
    QTest::newRow("every form, and what is no color")
        << Bytes("\xEF\xBB\xBF/* Brand colors; --not-this: red; */\n"
                 "@charset \"utf-8\";\n"
                 "@import url(http://example.com/base.css);\n"
                 ":root {\n"
                 "  --hex: #FF8000;\n"
                 "  --short: #f80 !important;\n"
                 "  --rgb: rgb(255 128 0 / 50%);\n"
                 "  --rgb-commas: rgba(255, 128, 0, 0.5);\n"
                 "  --hsl: hsl(30deg 100% 50%);\n"
                 "  --oklch: oklch(62.796% 0.25768 29.2339);\n"
                 "  --named: RebeccaPurple;\n"
                 "  --spacing: 4px;\n"
                 "  --font: \"Fira; --in-string: red\";\n"
                 "  --alias: var(--hex);\n"
                 "  --empty:;\n"
                 "  color: red;\n"
                 "  background: url(//cdn.example.com/a.png) no-repeat;\n"
                 "  --after-url: #010203;\n"
                 "}\n"
                 "@media (prefers-color-scheme: dark) {\n"
                 "  :root { --dark: #000 /* pitch */ ; }\n"
                 "  .card { border: 1px solid; --card: hsl(0 0% 50%) ! IMPORTANT }\n"
                 "  .card:hover { --card-hover: White }\n"
                 "}\n"
                 "// an SCSS comment: .old { --commented: red; }\n"
                 "$scss-var: #123456 !default;\n"
                 "$map: (a: red, b: blue);\n"
                 "--last:#abc")
        << true << QByteArrayList {"#FF8000 hex",        "#FF8800 short",      "#FF8000 rgb",
                                   "#FF8000 rgb-commas", "#FF8000 hsl",        "#FF0000 oklch",
                                   "#663399 named",      "#010203 after-url",  "#000000 dark",
                                   "#808080 card",       "#FFFFFF card-hover", "#123456 scss-var",
                                   "#AABBCC last"};
    QTest::newRow("in @theme, a leading color- goes")
        << Bytes("@theme {\n  --color-red: red;\n  --colorful: blue;\n  --font-sans: system-ui;\n"
                 "  --color-*: initial;\n}\n:root { --color-white: #fff; }\n")
        << true << QByteArrayList {"#FF0000 red", "#0000FF colorful", "#FFFFFF color-white"};
    QTest::newRow("declarations, but no color")
        << Bytes(":root { --space: 4px; }") << true << QByteArrayList();
    QTest::newRow("a color list") << Bytes("#800000\r\n#008000 green\r\n") << false
                                  << QByteArrayList();
    QTest::newRow("a style sheet without variables")
        << Bytes("a { color: red; } /* --x: red; */ b { content: \"--y: red\" }") << false
        << QByteArrayList();
    QTest::newRow("empty") << QByteArray() << false << QByteArrayList();
}

void TestCssPalette::split()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, styleSheet);
    QFETCH(QByteArrayList, items);
    const std::optional<TStringList> read = SplitCssPalette(View(bytes));
    QCOMPARE(read.has_value(), styleSheet);
    if (read)
        QCOMPARE(ToByteArrays(*read), items);
}

void TestCssPalette::roundTrip_data()
{
    QTest::addColumn<int>("writer");
    for (std::size_t writer = 0; writer < Writers.size(); ++writer)
        QTest::newRow(Writers[writer].first) << int(writer);
}

// What is written reads back to the same colors named by their identifiers, and writing those
// again gives the same text.
void TestCssPalette::roundTrip()
{
    QFETCH(int, writer);
    const TWriter join = Writers[std::size_t(writer)].second;
    const std::string text = join(ToItems(Items));
    const std::optional<TStringList> read = SplitCssPalette(text);
    QVERIFY(read);
    QCOMPARE(ToByteArrays(*read), ItemsReadBack);
    QCOMPARE(join(*read), text);
}

QTEST_APPLESS_MAIN(TestCssPalette)
#include "tst_csspalette.moc"
