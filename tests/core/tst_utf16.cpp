#include "Utf16.h"

#include <QtTest>

// The ill-formed UTF-8 rows are the Unicode standard's own examples of replacing each maximal
// ill-formed part with one U+FFFD.
class TestUtf16 : public QObject
{
    Q_OBJECT

private slots:
    void fromUtf8_data();
    void fromUtf8();
    void toUtf8_data();
    void toUtf8();
};

namespace {
QString Units(std::initializer_list<char16_t> units)
{
    QString text;
    for (const char16_t unit : units)
        text += QChar(unit);
    return text;
}

constexpr char16_t Replacement = 0xFFFD;
} // namespace

void TestUtf16::fromUtf8_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("utf16");
    QTest::newRow("one to four bytes") << QByteArray("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x88")
                                       << Units({u'a', 0x00E9, 0x20AC, 0xD83C, 0xDF08});
    QTest::newRow("the edges") << QByteArray("\x7F\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF")
                               << Units({0x7F, 0x80, 0xFFFF, 0xDBFF, 0xDFFF});
    QTest::newRow("cut short, stray continuations")
        << QByteArray("a\xF1\x80\x80\xE1\x80\xC2"
                      "b\x80"
                      "c\x80\xBF"
                      "d")
        << Units({u'a', Replacement, Replacement, Replacement, u'b', Replacement, u'c', Replacement,
                  Replacement, u'd'});
    QTest::newRow("overlong forms")
        << QByteArray("\xC0\xAF\xE0\x80\xAF")
        << Units({Replacement, Replacement, Replacement, Replacement, Replacement});
    QTest::newRow("encoded surrogate")
        << QByteArray("\xED\xA0\x80") << Units({Replacement, Replacement, Replacement});
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xF4\x90\x80\x80\xF8\x88")
        << Units({Replacement, Replacement, Replacement, Replacement, Replacement, Replacement});
    QTest::newRow("cut at the end") << QByteArray("x\xF0\x9F\x8C") << Units({u'x', Replacement});
}

void TestUtf16::fromUtf8()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QString, utf16);
    QCOMPARE(QString::fromStdU16String(Utf16FromUtf8(utf8.toStdString())), utf16);
}

void TestUtf16::toUtf8_data()
{
    QTest::addColumn<QString>("utf16");
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("one to four bytes") << Units({u'a', 0x00E9, 0x20AC, 0xD83C, 0xDF08})
                                       << QByteArray("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x88");
    QTest::newRow("the edges") << Units({0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0xDBFF, 0xDFFF})
                               << QByteArray("\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"
                                             "\xF4\x8F\xBF\xBF");
    QTest::newRow("lone high, lone low, swapped pair")
        << Units({0xD83C, u'a', 0xDF08, 0xDF08, 0xD83C})
        << QByteArray("\xEF\xBF\xBD"
                      "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    QTest::newRow("high at the end") << Units({u'a', 0xD800}) << QByteArray("a\xEF\xBF\xBD");
}

void TestUtf16::toUtf8()
{
    QFETCH(QString, utf16);
    QFETCH(QByteArray, utf8);
    QCOMPARE(QByteArray::fromStdString(Utf8FromUtf16(utf16.toStdU16String())), utf8);
}

QTEST_APPLESS_MAIN(TestUtf16)
#include "tst_utf16.moc"
