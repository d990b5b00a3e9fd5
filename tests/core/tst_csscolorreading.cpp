#include "CssColorReading.h"
#include "CssForms.h"
#include "Oklab.h"

#include <QtTest>

#include <charconv>

Q_DECLARE_METATYPE(TColorChannels)

namespace QTest {
template<> char *toString(const TColorChannels &channels)
{
    return qstrdup(QByteArray::number(channels.Red) + ", " + QByteArray::number(channels.Green)
                   + ", " + QByteArray::number(channels.Blue));
}
} // namespace QTest

namespace {
// Every 17th level, and the levels beside the ends and the middle, in each channel.
QList<TColorChannels> Grid()
{
    QList<int> levels {1, 127, 128, 254};
    for (int level = 0; level <= 255; level += 17)
        levels << level;
    QList<TColorChannels> colors;
    for (int red : levels)
        for (int green : levels)
            for (int blue : levels)
                colors.append({red, green, blue});
    return colors;
}

int Distance(const TColorChannels &a, const TColorChannels &b)
{
    return std::max(
        {std::abs(a.Red - b.Red), std::abs(a.Green - b.Green), std::abs(a.Blue - b.Blue)});
}

std::string Fixed(double value, int decimals)
{
    char digits[32];
    return std::string(
        digits,
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals)
            .ptr);
}
} // namespace

class TestCssColorReading : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void copyAsFormsReadBack();
};

void TestCssColorReading::read_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<TColorChannels>("color");
    const TColorChannels orange {255, 128, 0};
    const auto color = [](const char *text, TColorChannels channels) {
        QTest::newRow(text) << QByteArray(text) << true << channels;
    };
    const auto invalid = [](const char *text) {
        QTest::newRow(text) << QByteArray(text) << false << TColorChannels {};
    };

    color("#f80", {255, 136, 0});
    color("#F808", {255, 136, 0});
    color("#ff8000", orange);
    color("#FF800080", orange);
    color(" \t#Ff8000\r\n\f", orange);
    invalid("#ff80 0");
    invalid("#ff800");
    invalid("#ff8000f");
    invalid("#gg0000");
    invalid("# ff8000");
    invalid("ff8000");

    color("rgb(255 128 0)", orange);
    color("RGB( 255  128 0 / 0.5 )", orange);
    color("rgba(255, 128, 0, 50%)", orange);
    color("rgb(255,128,0)", orange);
    color("rgb(100% 50% 0%)", orange); // 127.5 rounds up
    color("rgb(100%, 50%, 0%, .5)", orange);
    color("rgb(255 50% none / none)", orange);
    color("rgb(300 -20 127.5)", {255, 0, 128});
    color("rgb(+2.55e2 1.28E+2 0e0)", orange);
    color("rgb(/* a */255/**/128 0)/* b */", orange);
    color("rgb(127.49 0.5 0.49)", {127, 1, 0});
    invalid("rgb(255 128)");
    invalid("rgb(255 128 0 0.5)");
    invalid("rgb(255 128 0 / 1 / 1)");
    invalid("rgb(255 128 0 /)");
    invalid("rgb(255, 128 0)");
    invalid("rgb(255 128, 0)");
    invalid("rgb(255 128 0, 1)");
    invalid("rgb(255, 50%, 0)");
    invalid("rgb(none, 0, 0)");
    invalid("rgb(255 128 0");
    invalid("rgb (255 128 0)");
    invalid("rgb(255 128 0) 0");
    invalid("rgb(255deg 0 0)");
    invalid("rgb(255px 0 0)");
    invalid("rgb(1. 0 0)");
    invalid("rgb(1e999 0 0)");
    invalid("rgb(calc(255) 0 0)");

    color("hsl(30 100% 50%)", orange);
    color("HSLA(30deg, 100%, 50%, 0.3)", orange);
    color("hsl(390 100 50)", orange);
    color("hsl(-330DEG 100% 50% / 1)", orange);
    color("hsl(0.5turn 100% 50%)", {0, 255, 255});
    color("hsl(200grad 100% 50%)", {0, 255, 255});
    color("hsl(3.14159265rad 100% 50%)", {0, 255, 255});
    color("hsl(120 100% 25%)", {0, 128, 0});
    color("hsl(none 0% 150%)", {255, 255, 255});
    color("hsl(240 -10% 50%)", {128, 128, 128});
    invalid("hsl(30, 100, 50)");
    invalid("hsl(30% 100% 50%)");
    invalid("hsl(30 100% 50% 1)");
    invalid("hsl(30deg, none, 50%)");

    // The CSS color module's oklch() of sRGB red, lime and blue.
    color("oklch(62.796% 0.25768 29.2339)", {255, 0, 0});
    color("OKLCH(86.644% 0.29483 142.4953deg / 50%)", {0, 255, 0});
    color("oklch(45.201% 78.3025% 264.052)", {0, 0, 255});
    color("oklch(1 0 none)", {255, 255, 255});
    color("oklch(0.6 0 none)", {128, 128, 128});
    color("oklch(none none none)", {0, 0, 0});
    color("oklch(150% -1 0)", {255, 255, 255});
    color("oklch(0.628 0.5 29.23)", {255, 0, 0}); // outside sRGB, each channel clamped
    invalid("oklch(0.5, 0.1, 30)");
    invalid("oklch(0.5 0.1 30%)");
    invalid("oklch(0.5deg 0.1 30)");

    color("red", {255, 0, 0});
    color(" RebeccaPurple ", {102, 51, 153});
    color("grey", {128, 128, 128});
    color("/* the brand's */ darkorange", {255, 140, 0});
    invalid("transparent");
    invalid("currentcolor");
    invalid("var(--brand)");
    invalid("calc(1)");
    invalid("color(srgb 1 0 0)");
    invalid("red blue");
    invalid("redd");
    invalid("red;");
    invalid("");
    invalid(" ");
}

void TestCssColorReading::read()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(TColorChannels, color);
    const std::optional<TColorChannels> read = ReadCssColor(text.toStdString());
    QCOMPARE(read.has_value(), valid);
    if (valid)
        QCOMPARE(*read, color);
}

// Every form of the "Copy as" menu but the quoted code reads back. The codes, rgb() and names
// carry the color whole and give it back exactly. hsl()'s whole degrees and percents and oklch()'s
// three decimals cannot tell every 8-bit color apart: over all 16.7 million colors, 89% come back
// changed from hsl(), by up to 5 levels in a channel, and 21% from oklch(), by up to 8. That the
// loss is the text's and not the reading's shows in oklch() with five decimals (four for the hue),
// which gives every color here back exactly.
void TestCssColorReading::copyAsFormsReadBack()
{
    int hslWorst = 0;
    int oklchWorst = 0;
    for (const TColorChannels &color : Grid()) {
        const std::vector<std::string> forms = CopyAsForms(color);
        for (std::size_t index = 0; index < forms.size(); ++index) {
            if (index == 1) // the quoted code, for spreadsheets
                continue;
            const std::optional<TColorChannels> read = ReadCssColor(forms[index]);
            QVERIFY2(read, forms[index].c_str());
            if (forms[index].starts_with("hsl("))
                hslWorst = std::max(hslWorst, Distance(*read, color));
            else if (forms[index].starts_with("oklch("))
                oklchWorst = std::max(oklchWorst, Distance(*read, color));
            else
                QCOMPARE(*read, color);
        }
        const TTriple lch = OklabToOklch(Oklab(color));
        const std::string precise
            = "oklch(" + Fixed(lch[0], 5) + " " + Fixed(lch[1], 5) + " " + Fixed(lch[2], 4) + ")";
        QCOMPARE(ReadCssColor(precise), std::optional(color));
    }
    QVERIFY2(hslWorst <= 5, qPrintable(QString::number(hslWorst)));
    QVERIFY2(oklchWorst <= 8, qPrintable(QString::number(oklchWorst)));
}

QTEST_APPLESS_MAIN(TestCssColorReading)
#include "tst_csscolorreading.moc"
