#include "Triplet.h"

#include <QtTest>

// The triplet box's reading: what it reads from a text, and where an unreadable text is cut.
class TestTriplet : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
};

namespace {
constexpr int RedBefore = 77;
constexpr int Unreadable = -1;
} // namespace

void TestTriplet::read_data()
{
    QTest::addColumn<QString>("text");
    // Red, green and blue read, or Unreadable in red.
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    // Of the longest readable prefix.
    QTest::addColumn<int>("readableLength");

    QTest::newRow("code") << "#FF8000" << 255 << 128 << 0 << 7;
    QTest::newRow("lower case") << "#ff80c0" << 255 << 128 << 192 << 7;
    QTest::newRow("digits only") << "123456" << 0x12 << 0x34 << 0x56 << 6;
    QTest::newRow("anything in front skipped") << " x=#AB" << 0xAB << 0 << 0 << 6;
    QTest::newRow("one digit") << "#1" << 1 << 0 << 0 << 2;
    QTest::newRow("odd digits") << "#12345" << 0x12 << 0x34 << 5 << 6;
    QTest::newRow("past six ignored") << "#123456ZZ" << 0x12 << 0x34 << 0x56 << 9;
    QTest::newRow("no digit keeps red") << "#" << RedBefore << 0 << 0 << 1;
    QTest::newRow("no hex letter keeps red") << "xyz" << RedBefore << 0 << 0 << 3;
    QTest::newRow("full-width digits are not hex") << u"#\uFF11\uFF12"_qs << RedBefore << 0 << 0 << 3;
    QTest::newRow("non-ASCII in front skipped") << u"\u00E912"_qs << 0x12 << 0 << 0 << 3;
    QTest::newRow("letter in green") << "#12G456" << Unreadable << 0 << 0 << 3;
    QTest::newRow("letter in red") << "#1G" << Unreadable << 0 << 0 << 2;
    QTest::newRow("blank in blue") << "#1234 6" << Unreadable << 0 << 0 << 5;
    QTest::newRow("hash after digits") << "12#456" << Unreadable << 0 << 0 << 2;
    QTest::newRow("non-ASCII after digits") << u"#12\u00E94"_qs << Unreadable << 0 << 0 << 3;
    QTest::newRow("surrogate pair after digits") << u"#12\U0001F600"_qs << Unreadable << 0 << 0 << 3;
    QTest::newRow("NUL after digits") << QString::fromUtf16(u"#12\0003", 5) << Unreadable << 0 << 0
                                      << 3;
}

void TestTriplet::read()
{
    QFETCH(QString, text);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, readableLength);

    const std::u16string units = text.toStdU16String();
    const std::optional<TColorChannels> read = ReadTriplet(units, RedBefore);
    if (red == Unreadable) {
        QVERIFY(!read.has_value());
    } else {
        QVERIFY(read.has_value());
        QCOMPARE(read->Red, red);
        QCOMPARE(read->Green, green);
        QCOMPARE(read->Blue, blue);
    }
    const std::size_t length = LongestReadableTriplet(units);
    QCOMPARE(int(length), readableLength);
    QVERIFY(ReadTriplet(std::u16string_view(units).substr(0, length), RedBefore).has_value());
}

QTEST_APPLESS_MAIN(TestTriplet)
#include "tst_triplet.moc"
