#include "Contrast.h"
#include "Oklab.h"

#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(TColorChannels)

namespace {
TColorChannels FromCode(const char *code)
{
    const std::uint32_t value = std::stoul(code + 1, nullptr, 16);
    return {TChannel(value >> 16), TChannel(value >> 8 & 0xFF), TChannel(value & 0xFF)};
}

double SquaredDistance(const TTriple &a, const TTriple &b)
{
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1])
        + (a[2] - b[2]) * (a[2] - b[2]);
}

bool Passes(const TColorChannels &a, const TColorChannels &b, int minimumHundredths)
{
    return ContrastHundredths(ContrastRatio(a, b)) >= minimumHundredths;
}

// Colors over the whole cube, some of them near black, where 8-bit steps are largest.
QList<TColorChannels> Spread()
{
    QList<TColorChannels> colors;
    for (int red = 0; red <= 255; red += 51)
        for (int green = 0; green <= 255; green += 51)
            for (int blue = 0; blue <= 255; blue += 51)
                colors.append({red, green, blue});
    colors.append({{1, 2, 3}, {9, 0, 4}, {255, 128, 0}, {119, 119, 119}, {18, 52, 86}});
    return colors;
}
} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void ratioIsSymmetricAndWithinRange();
    void apcaSignFollowsPolarity();
    void report();
    void bestContrastReadsOnEveryColor();
    void lineGoesThroughItsColor();
    void nearestPassing_data();
    void nearestPassing();
};

// Figures worked out by hand from the published formulas.
void TestContrast::figures_data()
{
    QTest::addColumn<TColorChannels>("text");
    QTest::addColumn<TColorChannels>("background");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("apca");
    const auto row = [](const char *text, const char *background, double ratio,
                        const char *shown, const char *apca) {
        QTest::addRow("%s on %s", text, background)
            << FromCode(text) << FromCode(background) << ratio << QString::fromLatin1(shown)
            << QString::fromLatin1(apca);
    };
    row("#767676", "#FFFFFF", 4.5422, "4.54:1", "Lc 71.6");
    row("#777777", "#FFFFFF", 4.4781, "4.47:1", "Lc 71.1"); // cut, not rounded to 4.48
    row("#888888", "#FFFFFF", 3.5449, "3.54:1", "Lc 63.1");
    row("#FFFFFF", "#888888", 3.5449, "3.54:1", "Lc -68.5");
    row("#000000", "#AAAAAA", 9.0396, "9.03:1", "Lc 58.1");
    row("#AAAAAA", "#000000", 9.0396, "9.03:1", "Lc -56.2");
    row("#000000", "#FFFFFF", 21, "21.00:1", "Lc 106.0");
    row("#FFFFFF", "#000000", 21, "21.00:1", "Lc -107.9");
    row("#595959", "#FFFFFF", 7.0047, "7.00:1", "Lc 84.3");
    row("#FF8000", "#FFFFFF", 2.5181, "2.51:1", "Lc 48.7");
    row("#FF0000", "#00FF00", 2.9139, "2.91:1", "Lc 44.6");
    row("#FFFFFF", "#FFFFFF", 1, "1.00:1", "Lc 0.0");
}

void TestContrast::figures()
{
    QFETCH(TColorChannels, text);
    QFETCH(TColorChannels, background);
    QFETCH(double, ratio);
    QFETCH(QString, shown);
    QFETCH(QString, apca);
    QVERIFY(std::abs(ContrastRatio(text, background) - ratio) < 0.00005);
    QCOMPARE(QString::fromStdString(
                 ContrastRatioText(ContrastHundredths(ContrastRatio(text, background)))),
             shown);
    QCOMPARE(QString::fromStdString(ApcaText(ApcaContrast(text, background))), apca);
}

void TestContrast::ratioIsSymmetricAndWithinRange()
{
    const QList<TColorChannels> colors = Spread();
    for (const TColorChannels &a : colors) {
        for (const TColorChannels &b : colors) {
            const double ratio = ContrastRatio(a, b);
            QCOMPARE(ContrastRatio(b, a), ratio);
            QVERIFY2(ratio >= 1 && ratio <= 21, (ColorCode(a) + " " + ColorCode(b)).c_str());
            if (a == b)
                QCOMPARE(ratio, 1.0);
        }
    }
}

// Dark text on a light background reads positive, light on dark negative, and a pair too close
// to tell apart 0.
void TestContrast::apcaSignFollowsPolarity()
{
    for (int text = 0; text <= 255; text += 5) {
        for (int background = 0; background <= 255; background += 5) {
            const double lc = ApcaContrast({text, text, text}, {background, background, background});
            const QByteArray pair = QByteArray::number(text) + " on " + QByteArray::number(background);
            if (text == background)
                QVERIFY2(lc == 0, pair);
            else if (text < background)
                QVERIFY2(lc >= 0, pair);
            else
                QVERIFY2(lc <= 0, pair);
        }
    }
    QVERIFY(ApcaContrast({0, 0, 0}, {255, 255, 255}) > 100);
    QVERIFY(ApcaContrast({255, 255, 255}, {0, 0, 0}) < -100);
}

void TestContrast::report()
{
    QCOMPARE(QString::fromStdString(ContrastReport(FromCode("#767676"), FromCode("#FFFFFF"))),
             QStringLiteral("#767676 on #FFFFFF: 4.54:1, AA pass, AAA fail, AA large pass, "
                            "AAA large pass, non-text pass; APCA Lc 71.6"));
    QCOMPARE(QString::fromStdString(ContrastReport(FromCode("#FFFFFF"), FromCode("#888888"))),
             QStringLiteral("#FFFFFF on #888888: 3.54:1, AA fail, AAA fail, AA large pass, "
                            "AAA large fail, non-text pass; APCA Lc -68.5"));
}

// Black or white, the one that reads better: never below 4.58:1 (the square root of 21).
void TestContrast::bestContrastReadsOnEveryColor()
{
    QCOMPARE(BestContrastOn({0, 0, 0}), (TColorChannels {255, 255, 255}));
    QCOMPARE(BestContrastOn({255, 255, 255}), (TColorChannels {0, 0, 0}));
    for (const TColorChannels &color : Spread()) {
        const TColorChannels best = BestContrastOn(color);
        QVERIFY2(ContrastRatio(best, color) >= 4.58, ColorCode(color).c_str());
        const TColorChannels other = best == TColorChannels {0, 0, 0}
            ? TColorChannels {255, 255, 255}
            : TColorChannels {0, 0, 0};
        QVERIFY2(ContrastRatio(best, color) >= ContrastRatio(other, color),
                 ColorCode(color).c_str());
    }
}

// At its own lightness the line gives back the color itself, and its ends are black and white.
void TestContrast::lineGoesThroughItsColor()
{
    for (const TColorChannels &color : Spread()) {
        const TLightnessLine line(color);
        QCOMPARE(line.At(Oklab(color)[0]), color);
        QCOMPARE(line.At(0), (TColorChannels {0, 0, 0}));
        QCOMPARE(line.At(1), (TColorChannels {255, 255, 255}));
    }
}

void TestContrast::nearestPassing_data()
{
    QTest::addColumn<TColorChannels>("color");
    QTest::addColumn<TColorChannels>("other");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("expected"); // where worked out by hand; "" for none at all
    const auto row = [](const char *color, const char *other, int minimum, const char *expected) {
        QTest::addRow("%s with %s at %d", color, other, minimum)
            << FromCode(color) << FromCode(other) << minimum << QString::fromLatin1(expected);
    };
    row("#777777", "#FFFFFF", 450, "#767676"); // a gray moves along the grays
    row("#888888", "#FFFFFF", 700, "#595959");
    row("#777777", "#777777", 700, ""); // neither black nor white reaches 7 on a middle gray
    row("#FF8000", "#FFFFFF", 450, nullptr);
    row("#FF8000", "#FFFFFF", 700, nullptr);
    row("#FF8000", "#000000", 1000, nullptr);
    row("#0000FF", "#000000", 450, nullptr); // lighter, where blue leaves sRGB at once
    row("#00FF00", "#FFFFFF", 300, nullptr);
    row("#FF0000", "#00FF00", 300, nullptr);
    row("#123456", "#234567", 450, nullptr);
    row("#CC3399", "#996633", 450, nullptr);
    row("#010203", "#000000", 300, nullptr);
}

// The suggestion passes, keeps the hue (within what 8 bits can hold), and no color of the line
// that is nearer to the original passes: the line is walked here far more finely than any two of
// its colors lie apart.
void TestContrast::nearestPassing()
{
    QFETCH(TColorChannels, color);
    QFETCH(TColorChannels, other);
    QFETCH(int, minimum);
    QFETCH(QString, expected);
    const TLightnessLine line(color);
    const std::optional<TColorChannels> nearest = line.NearestPassing(other, minimum);
    const TTriple original = Oklab(color);

    constexpr int Steps = 200000;
    std::optional<TColorChannels> nearestWalked;
    double nearestWalkedDistance = 0;
    for (int step = 0; step <= Steps; ++step) {
        const TColorChannels walked = line.At(double(step) / Steps);
        const double distance = SquaredDistance(Oklab(walked), original);
        if (Passes(walked, other, minimum) && (!nearestWalked || distance < nearestWalkedDistance)) {
            nearestWalked = walked;
            nearestWalkedDistance = distance;
        }
    }
    QCOMPARE(nearest.has_value(), nearestWalked.has_value());
    if (!nearest) {
        QCOMPARE(QString(), expected);
        return;
    }
    if (!expected.isNull())
        QCOMPARE(QString::fromStdString(ColorCode(*nearest)), expected);
    QVERIFY(Passes(*nearest, other, minimum));
    QVERIFY(SquaredDistance(Oklab(*nearest), original) <= nearestWalkedDistance);

    const TTriple suggested = Oklab(*nearest);
    const double chroma = std::hypot(original[1], original[2]);
    if (chroma > 0) { // how far the suggestion lies off the hue's half-line in the a, b plane
        const double across
            = std::abs(suggested[2] * original[1] - suggested[1] * original[2]) / chroma;
        const double along = (suggested[1] * original[1] + suggested[2] * original[2]) / chroma;
        QVERIFY2(across < 0.01, qPrintable(QString::number(across)));
        QVERIFY2(along > -0.01, qPrintable(QString::number(along)));
    }
}

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
