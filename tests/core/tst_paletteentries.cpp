#include "PaletteEntries.h"

#include <QtTest>

// The identifiers the palette writers give the list's colors.
class TestPaletteEntries : public QObject
{
    Q_OBJECT

private slots:
    void identifierOf_data();
    void identifierOf();
    void entries();
};

void TestPaletteEntries::identifierOf_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("identifier");
    QTest::newRow("words") << QByteArray("Brand orange") << QByteArray("brand-orange");
    QTest::newRow("runs of others, ends trimmed")
        << QByteArray("  --Sky__Blue!! ") << QByteArray("sky-blue");
    QTest::newRow("digits kept") << QByteArray("Gray 50") << QByteArray("gray-50");
    QTest::newRow("non-ASCII letters separate")
        << QByteArray("Caf\xC3\xA9 au lait") << QByteArray("caf-au-lait");
    QTest::newRow("nothing usable") << QByteArray("\xE2\x9C\xA8 !") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestPaletteEntries::identifierOf()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, identifier);
    QCOMPARE(QByteArray::fromStdString(IdentifierOf(name.toStdString())), identifier);
}

void TestPaletteEntries::entries()
{
    const TStringList items {
        "#FF8000 Brand orange", "not a color",          "#000000",
        "#FFFFFF 2nd",          "#FF8000 brand-orange", "#112233 Brand Orange 2",
        "#445566 Brand orange"};
    const std::vector<TPaletteEntry> entries = PaletteEntries(items);
    QStringList identifiers;
    for (const TPaletteEntry &entry : entries)
        identifiers << QString::fromStdString(entry.Identifier);
    // The item without a color is left out and counts for no position; the first repeat takes
    // "brand-orange-2" before the name "Brand Orange 2" asks for it.
    QCOMPARE(identifiers,
             QStringList({"brand-orange", "color-2", "color-3", "brand-orange-2",
                          "brand-orange-2-2", "brand-orange-3"}));
    QCOMPARE(entries[0].Color, (TColorChannels {255, 128, 0}));
    QCOMPARE(QString::fromStdString(entries[3].Name), QStringLiteral("brand-orange"));
    QVERIFY(entries[1].Name.empty());
}

QTEST_APPLESS_MAIN(TestPaletteEntries)
#include "tst_paletteentries.moc"
