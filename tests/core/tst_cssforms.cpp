#include "CssForms.h"
#include "Oklab.h"

#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(TColorChannels)
Q_DECLARE_METATYPE(TTriple)

namespace {
// Numbers in a form's text, "none" read as 0.
QList<double> Numbers(const std::string &form)
{
    QList<double> numbers;
    static const QRegularExpression number(QStringLiteral("[0-9.]+|none"));
    for (const QRegularExpressionMatch &match :
         number.globalMatch(QString::fromStdString(form.substr(form.find('(')))))
        numbers << match.captured().toDouble(); // "none" gives 0
    return numbers;
}

int To8Bit(double component)
{
    return static_cast<int>(std::lround(std::clamp(component, 0.0, 1.0) * 255));
}

// The inverse of the sRGB transfer curve, as the CSS color module's sample code writes it.
double Encode(double linear)
{
    return linear > 0.0031308 ? 1.055 * std::pow(linear, 1 / 2.4) - 0.055 : 12.92 * linear;
}

// oklch() text back to 8-bit sRGB by the Oklab author's own published inverse, which goes from
// Oklab to linear sRGB directly, not through XYZ as the code under test does.
TColorChannels FromOklch(const std::string &form)
{
    const QList<double> lch = Numbers(form);
    const double hue = lch[2] * M_PI / 180;
    const double a = lch[1] * std::cos(hue);
    const double b = lch[1] * std::sin(hue);
    const double l = std::pow(lch[0] + 0.3963377774 * a + 0.2158037573 * b, 3);
    const double m = std::pow(lch[0] - 0.1055613458 * a - 0.0638541728 * b, 3);
    const double s = std::pow(lch[0] - 0.0894841775 * a - 1.2914855480 * b, 3);
    return {To8Bit(Encode(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s)),
            To8Bit(Encode(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s)),
            To8Bit(Encode(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s))};
}

// hsl() text back to 8-bit sRGB by the CSS color module's sample hslToRgb.
TColorChannels FromHsl(const std::string &form)
{
    const QList<double> hsl = Numbers(form);
    const double saturation = hsl[1] / 100;
    const double lightness = hsl[2] / 100;
    const auto f = [&](double n) {
        const double k = std::fmod(n + hsl[0] / 30, 12);
        const double a = saturation * std::min(lightness, 1 - lightness);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {To8Bit(f(0)), To8Bit(f(8)), To8Bit(f(4))};
}

TColorChannels FromDecimals(const std::string &form)
{
    const QList<double> rgb = Numbers(form);
    return {int(rgb[0]), int(rgb[1]), int(rgb[2])};
}

TColorChannels FromHex(const std::string &code)
{
    const int digits = int(code.size() - 1) / 3; // two, or one doubled
    TChannel channels[3];
    for (int channel = 0; channel < 3; ++channel) {
        const std::string pair
            = code.substr(1 + std::size_t(channel * digits), std::size_t(digits));
        channels[channel] = std::stoi(digits == 2 ? pair : pair + pair, nullptr, 16);
    }
    return {channels[0], channels[1], channels[2]};
}

// Colors spread over the whole cube and the darkest corner, where 8-bit steps are
// largest in Oklab.
QList<TColorChannels> Sample()
{
    QList<TColorChannels> colors;
    for (int red = 0; red <= 255; red += 15)
        for (int green = 0; green <= 255; green += 15)
            for (int blue = 0; blue <= 255; blue += 15)
                colors.append({red, green, blue});
    for (int red = 0; red < 8; ++red)
        for (int green = 0; green < 8; ++green)
            for (int blue = 0; blue < 8; ++blue)
                colors.append({red, green, blue});
    return colors;
}
} // namespace

namespace QTest {
template<> char *toString(const TColorChannels &channels)
{
    return qstrdup(QByteArray::number(channels.Red) + ", " + QByteArray::number(channels.Green)
                   + ", " + QByteArray::number(channels.Blue));
}
} // namespace QTest

class TestCssForms : public QObject
{
    Q_OBJECT

private slots:
    void oklabFromXyz_data();
    void oklabFromXyz();
    void oklchFromSrgb_data();
    void oklchFromSrgb();
    void oklch_data();
    void oklch();
    void hsl_data();
    void hsl();
    void shortCodeAndName_data();
    void shortCodeAndName();
    void menuForms_data();
    void menuForms();
    void namedForms_data();
    void namedForms();
    void roundTrips();
};

// The Oklab author's table of example XYZ and Oklab pairs, published to three decimals.
void TestCssForms::oklabFromXyz_data()
{
    QTest::addColumn<TTriple>("xyz");
    QTest::addColumn<TTriple>("lab");
    QTest::newRow("D65 white") << TTriple {0.950, 1.000, 1.089} << TTriple {1.000, 0.000, 0.000};
    QTest::newRow("X") << TTriple {1, 0, 0} << TTriple {0.450, 1.236, -0.019};
    QTest::newRow("Y") << TTriple {0, 1, 0} << TTriple {0.922, -0.671, 0.263};
    QTest::newRow("Z") << TTriple {0, 0, 1} << TTriple {0.153, -1.415, -0.449};
}

void TestCssForms::oklabFromXyz()
{
    QFETCH(TTriple, xyz);
    QFETCH(TTriple, lab);
    const TTriple computed = XyzToOklab(xyz);
    for (std::size_t i = 0; i < 3; ++i)
        QVERIFY2(std::abs(computed[i] - lab[i]) <= 0.0005,
                 qPrintable(QString::number(computed[i])));
}

// The CSS color module's oklch() examples with the sRGB they stand for, in percent.
void TestCssForms::oklchFromSrgb_data()
{
    QTest::addColumn<TTriple>("srgb");
    QTest::addColumn<TTriple>("lch");
    QTest::newRow("40.101%") << TTriple {0.4906, 0.1387, 0.159}
                             << TTriple {0.40101, 0.12332, 21.555};
    QTest::newRow("59.686%") << TTriple {0.7761, 0.3634, 0.0245}
                             << TTriple {0.59686, 0.15619, 49.7694};
    QTest::newRow("0.65125") << TTriple {0.6165, 0.5751, 0.0928}
                             << TTriple {0.65125, 0.13138, 104.097};
    QTest::newRow("0.66016") << TTriple {0.4073, 0.6512, 0.2235}
                             << TTriple {0.66016, 0.15546, 134.231};
    QTest::newRow("72.322%") << TTriple {0.3829, 0.6727, 0.9385}
                             << TTriple {0.72322, 0.12403, 247.996};
}

// The sRGB there has four digits, and the module's newer matrices differ from the author's in
// the fourth decimal.
void TestCssForms::oklchFromSrgb()
{
    QFETCH(TTriple, srgb);
    QFETCH(TTriple, lch);
    const TTriple computed = OklabToOklch(XyzToOklab(SrgbToXyz(srgb)));
    QVERIFY2(std::abs(computed[0] - lch[0]) <= 0.0005, qPrintable(QString::number(computed[0])));
    QVERIFY2(std::abs(computed[1] - lch[1]) <= 0.0005, qPrintable(QString::number(computed[1])));
    QVERIFY2(std::abs(computed[2] - lch[2]) <= 0.1, qPrintable(QString::number(computed[2])));
}

void TestCssForms::oklch_data()
{
    QTest::addColumn<TColorChannels>("color");
    QTest::addColumn<QString>("form");
    QTest::newRow("orange") << TColorChannels {255, 128, 0} << "oklch(0.732 0.186 52.98)";
    // sRGB red, lime and blue: oklch(62.796% 0.25768 29.2339), oklch(86.644% 0.29483
    // 142.4953), oklch(45.201% 0.31321 264.052).
    QTest::newRow("red") << TColorChannels {255, 0, 0} << "oklch(0.628 0.258 29.23)";
    QTest::newRow("lime, hue 142.50") << TColorChannels {0, 255, 0} << "oklch(0.866 0.295 142.5)";
    QTest::newRow("blue") << TColorChannels {0, 0, 255} << "oklch(0.452 0.313 264.05)";
    QTest::newRow("white") << TColorChannels {255, 255, 255} << "oklch(1 0 none)";
    QTest::newRow("black") << TColorChannels {0, 0, 0} << "oklch(0 0 none)";
    // A gray's L is the cube root of its luminance: 0.21586 for 128, 0.59987.
    QTest::newRow("gray") << TColorChannels {128, 128, 128} << "oklch(0.6 0 none)";
}

void TestCssForms::oklch()
{
    QFETCH(TColorChannels, color);
    QFETCH(QString, form);
    QCOMPARE(QString::fromStdString(CssOklch(color)), form);
}

void TestCssForms::hsl_data()
{
    QTest::addColumn<TColorChannels>("color");
    QTest::addColumn<QString>("form");
    QTest::newRow("orange") << TColorChannels {255, 128, 0} << "hsl(30 100% 50%)";
    QTest::newRow("red") << TColorChannels {255, 0, 0} << "hsl(0 100% 50%)";
    QTest::newRow("lime") << TColorChannels {0, 255, 0} << "hsl(120 100% 50%)";
    QTest::newRow("blue") << TColorChannels {0, 0, 255} << "hsl(240 100% 50%)";
    QTest::newRow("green") << TColorChannels {0, 128, 0} << "hsl(120 100% 25%)";
    QTest::newRow("gray") << TColorChannels {128, 128, 128} << "hsl(0 0% 50%)";
    QTest::newRow("white") << TColorChannels {255, 255, 255} << "hsl(0 0% 100%)";
    QTest::newRow("black") << TColorChannels {0, 0, 0} << "hsl(0 0% 0%)";
    // Named colors with their hsl() to a tenth, as published beside the module's table.
    QTest::newRow("aliceblue 208 100 97.1")
        << TColorChannels {240, 248, 255} << "hsl(208 100% 97%)";
    QTest::newRow("antiquewhite 34 77.8 91.2")
        << TColorChannels {250, 235, 215} << "hsl(34 78% 91%)";
    QTest::newRow("bisque 33 100 88.4") << TColorChannels {255, 228, 196} << "hsl(33 100% 88%)";
    QTest::newRow("blueviolet 271 75.9 52.7")
        << TColorChannels {138, 43, 226} << "hsl(271 76% 53%)";
    // Ties go to the even neighbour: hue 60 / 24 = 2.5 and 180 / 24 = 7.5, saturation 2.5%.
    QTest::newRow("hue 2.5") << TColorChannels {255, 232, 231} << "hsl(2 100% 95%)";
    QTest::newRow("hue 7.5") << TColorChannels {255, 234, 231} << "hsl(8 100% 95%)";
    QTest::newRow("saturation 2.5") << TColorChannels {41, 40, 39} << "hsl(30 2% 16%)";
    QTest::newRow("hue -2.35 wraps") << TColorChannels {255, 0, 10} << "hsl(358 100% 50%)";
}

void TestCssForms::hsl()
{
    QFETCH(TColorChannels, color);
    QFETCH(QString, form);
    QCOMPARE(QString::fromStdString(CssHsl(color)), form);
}

void TestCssForms::shortCodeAndName_data()
{
    QTest::addColumn<TColorChannels>("color");
    QTest::addColumn<QString>("shortCode"); // empty: none
    QTest::addColumn<QString>("name");
    QTest::newRow("orange") << TColorChannels {255, 128, 0} << ""
                            << "";
    QTest::newRow("#FF8800") << TColorChannels {255, 136, 0} << "#F80"
                             << "";
    QTest::newRow("#AABBCC") << TColorChannels {170, 187, 204} << "#ABC"
                             << "";
    QTest::newRow("#123456") << TColorChannels {18, 52, 86} << ""
                             << "";
    QTest::newRow("darkorange") << TColorChannels {255, 140, 0} << ""
                                << "darkorange";
    QTest::newRow("one off darkorange") << TColorChannels {255, 140, 1} << ""
                                        << "";
    QTest::newRow("rebeccapurple") << TColorChannels {102, 51, 153} << "#639"
                                   << "rebeccapurple";
    QTest::newRow("black") << TColorChannels {0, 0, 0} << "#000"
                           << "black";
    QTest::newRow("yellowgreen, the last") << TColorChannels {154, 205, 50} << ""
                                           << "yellowgreen";
    QTest::newRow("gray, not grey") << TColorChannels {128, 128, 128} << ""
                                    << "gray";
    QTest::newRow("aqua, not cyan") << TColorChannels {0, 255, 255} << "#0FF"
                                    << "aqua";
    QTest::newRow("fuchsia, not magenta") << TColorChannels {255, 0, 255} << "#F0F"
                                          << "fuchsia";
    QTest::newRow("darkslategray") << TColorChannels {47, 79, 79} << ""
                                   << "darkslategray";
}

void TestCssForms::shortCodeAndName()
{
    QFETCH(TColorChannels, color);
    QFETCH(QString, shortCode);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(ShortColorCode(color).value_or("")), shortCode);
    QCOMPARE(QString::fromStdString(std::string(CssColorName(color).value_or(""))), name);
}

void TestCssForms::menuForms_data()
{
    QTest::addColumn<TColorChannels>("color");
    QTest::addColumn<QStringList>("forms");
    QTest::newRow("orange") << TColorChannels {255, 128, 0}
                            << QStringList {"#FF8000",          "=\"#FF8000\"",
                                            "rgb(255 128 0)",   "rgb(255, 128, 0)",
                                            "hsl(30 100% 50%)", "oklch(0.732 0.186 52.98)"};
    QTest::newRow("white, all forms")
        << TColorChannels {255, 255, 255} << QStringList {"#FFFFFF",
                                                          "=\"#FFFFFF\"",
                                                          "#FFF",
                                                          "rgb(255 255 255)",
                                                          "rgb(255, 255, 255)",
                                                          "hsl(0 0% 100%)",
                                                          "oklch(1 0 none)",
                                                          "white"};
}

void TestCssForms::menuForms()
{
    QFETCH(TColorChannels, color);
    QFETCH(QStringList, forms);
    QStringList computed;
    for (const std::string &form : CopyAsForms(color))
        computed << QString::fromStdString(form);
    QCOMPARE(computed, forms);
}

void TestCssForms::namedForms_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TColorChannels>("color");
    QTest::addColumn<QString>("text"); // empty: no form of that name
    const TColorChannels orange {255, 128, 0};
    const TColorChannels white {255, 255, 255};
    QTest::newRow("hex") << "hex" << orange << "#FF8000";
    QTest::newRow("quoted") << "quoted" << orange << "=\"#FF8000\"";
    QTest::newRow("short") << "short" << white << "#FFF";
    QTest::newRow("short of a color without one") << "short" << orange << "#FF8000";
    QTest::newRow("rgb") << "rgb" << orange << "rgb(255 128 0)";
    QTest::newRow("rgb-commas") << "rgb-commas" << orange << "rgb(255, 128, 0)";
    QTest::newRow("hsl") << "hsl" << orange << "hsl(30 100% 50%)";
    QTest::newRow("oklch") << "oklch" << orange << "oklch(0.732 0.186 52.98)";
    QTest::newRow("name") << "name" << white << "white";
    QTest::newRow("name of a color without one") << "name" << orange << "#FF8000";
    QTest::newRow("names are lower case") << "HEX" << orange << "";
    QTest::newRow("no such form") << "rgba" << orange << "";
    QTest::newRow("empty") << "" << orange << "";
}

// Each name gives its form of the menu, and a color without a short code or a name its code.
void TestCssForms::namedForms()
{
    QFETCH(QString, name);
    QFETCH(TColorChannels, color);
    QFETCH(QString, text);
    const TFormText form = FormNamed(name.toStdString());
    QCOMPARE(form == nullptr, text.isEmpty());
    if (form)
        QCOMPARE(QString::fromStdString(form(color)), text);
}

// The codes and rgb() read back give the color again. The rounded forms cannot always: whole
// degrees and percents leave hsl() within a few steps a channel, and oklch() comes back within
// 0.002 in Oklab distance, a tenth of what the eye tells apart, though a channel near 0 in a
// bright color may move by several steps.
void TestCssForms::roundTrips()
{
    const auto lab = [](const TColorChannels &color) {
        return XyzToOklab(SrgbToXyz({color.Red / 255.0, color.Green / 255.0, color.Blue / 255.0}));
    };
    int hslWorst = 0;
    double oklchWorst = 0;
    for (const TColorChannels &color : Sample()) {
        if (const auto shortCode = ShortColorCode(color))
            QCOMPARE(FromHex(*shortCode), color);
        QCOMPARE(FromHex(ColorCode(color)), color);
        QCOMPARE(FromDecimals(CssRgb(color)), color);
        QCOMPARE(FromDecimals(CssRgbWithCommas(color)), color);
        const TTriple original = lab(color);
        const TTriple back = lab(FromOklch(CssOklch(color)));
        oklchWorst = std::max(
            oklchWorst,
            std::hypot(original[0] - back[0], original[1] - back[1], original[2] - back[2]));
        const TColorChannels hsl = FromHsl(CssHsl(color));
        hslWorst = std::max({hslWorst, std::abs(hsl.Red - color.Red),
                             std::abs(hsl.Green - color.Green), std::abs(hsl.Blue - color.Blue)});
    }
    QVERIFY2(oklchWorst <= 0.002, qPrintable(QString::number(oklchWorst)));
    QVERIFY2(hslWorst <= 5, qPrintable(QString::number(hslWorst)));
    for (int level = 0; level <= 255; ++level) { // a gray comes back exactly from oklch()
        const TColorChannels gray {level, level, level};
        QCOMPARE(FromOklch(CssOklch(gray)), gray);
    }
}

QTEST_APPLESS_MAIN(TestCssForms)
#include "tst_cssforms.moc"
