#include "ItemBytes.h"
#include "ItemName.h"

#include <QtTest>

// A list item's code and name, apart and joined again.
class TestItemName : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void join_data();
    void join();
};

void TestItemName::split_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("color");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("bare code") << Bytes("#FF8000") << true << Bytes("#FF8000") << QByteArray();
    QTest::newRow("named") << Bytes("#ff8000 Brand orange") << true << Bytes("#ff8000")
                           << Bytes("Brand orange");
    QTest::newRow("only the first blank separates")
        << Bytes("#FF8000   wide") << true << Bytes("#FF8000") << Bytes("  wide");
    QTest::newRow("no blank before the name")
        << Bytes("#FF8000orange") << true << Bytes("#FF8000") << Bytes("orange");
    QTest::newRow("a blank and nothing more")
        << Bytes("#FF8000 ") << true << Bytes("#FF8000") << QByteArray();
    QTest::newRow("first character not examined")
        << Bytes("x0000FF blue") << true << Bytes("x0000FF") << Bytes("blue");
    QTest::newRow("UTF-8 name") << Bytes("#00FF7F caf\xC3\xA9") << true << Bytes("#00FF7F")
                                << Bytes("caf\xC3\xA9");
    QTest::newRow("empty item") << QByteArray() << false << QByteArray() << QByteArray();
    QTest::newRow("no code") << Bytes("gold #FFCC00") << false << QByteArray() << QByteArray();
    QTest::newRow("short code") << Bytes("#12345 x") << false << QByteArray() << QByteArray();
}

void TestItemName::split()
{
    QFETCH(QByteArray, item);
    QFETCH(bool, color);
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, name);
    const std::optional<TItemParts> parts = SplitItem(View(item));
    QCOMPARE(parts.has_value(), color);
    if (!parts)
        return;
    QCOMPARE(QByteArray::fromStdString(std::string(parts->Code)), code);
    QCOMPARE(QByteArray::fromStdString(std::string(parts->Name)), name);
}

void TestItemName::join_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("item");
    QTest::newRow("named") << Bytes("#FF8000") << Bytes("Brand orange")
                           << Bytes("#FF8000 Brand orange");
    QTest::newRow("empty name") << Bytes("#FF8000") << QByteArray() << Bytes("#FF8000");
    QTest::newRow("blank name") << Bytes("#FF8000") << Bytes(" \t ") << Bytes("#FF8000");
    QTest::newRow("trimmed, inner blanks kept")
        << Bytes("#ff8000") << Bytes("\t Brand  orange ") << Bytes("#ff8000 Brand  orange");
    QTest::newRow("line ends and NUL become blanks")
        << Bytes("#FF8000") << Bytes("two\r\nlines\0more\n") << Bytes("#FF8000 two  lines more");
    QTest::newRow("UTF-8 kept") << Bytes("#00FF7F") << Bytes("Fr\xC3\xBChling")
                                << Bytes("#00FF7F Fr\xC3\xBChling");
}

// Joined, an item splits back into its code and its name as given, trimmed.
void TestItemName::join()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, item);
    const std::string joined = JoinItem(View(code), View(name));
    QCOMPARE(QByteArray::fromStdString(joined), item);
    const std::optional<TItemParts> parts = SplitItem(joined);
    QVERIFY(parts);
    QCOMPARE(QByteArray::fromStdString(std::string(parts->Code)), code);
    QCOMPARE(QByteArray::fromStdString(std::string(parts->Name)), item.mid(code.size()).trimmed());
}

QTEST_APPLESS_MAIN(TestItemName)
#include "tst_itemname.moc"
