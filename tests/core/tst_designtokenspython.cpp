#include "Color.h"
#include "DesignTokens.h"
#include "ItemBytes.h"
#include "PaletteEntries.h"

#include <QtTest>

// The design tokens the program writes, read by Python's json module, and those it writes read by
// the program: a reader and a writer that share nothing with ours.
class TestDesignTokensPython : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pythonReadsWhatWeWrite();
    void weReadWhatPythonWrites();

private:
    bool RunScript(const QStringList &arguments);

    QString Python;
    QTemporaryDir Folder;
};

void TestDesignTokensPython::initTestCase()
{
    Python = QStandardPaths::findExecutable("python3");
    if (Python.isEmpty())
        QFAIL("python3 is missing: it reads and writes the design tokens of this test "
              "(scripts/test-packages.txt lists it)");
    QVERIFY(Folder.isValid());
}

// Runs design_tokens.py, its messages passed on; whether it succeeded.
bool TestDesignTokensPython::RunScript(const QStringList &arguments)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(Python, QStringList {HUEVANE_DESIGN_TOKENS_SCRIPT} + arguments);
    return script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit
        && script.exitCode() == 0;
}

// Every channel value in each of the three places, and names to make identifiers of.
void TestDesignTokensPython::pythonReadsWhatWeWrite()
{
    TStringList items {"#FF8000 Brand orange", "not a color", "#FF8000 brand orange", "#000000"};
    for (int channel = 0; channel < 256; ++channel)
        items.push_back(ColorCode(channel, (channel * 7 + 3) % 256, 255 - channel));
    const QString path = Folder.filePath("written.tokens.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(JoinDesignTokens(items)));
    file.close();

    QStringList expected;
    for (const TPaletteEntry &entry : PaletteEntries(items)) {
        const TColorChannels &color = entry.Color;
        expected << QString::fromStdString(entry.Identifier + '=' + ColorCode(color));
    }
    QVERIFY(RunScript(QStringList {"check", path} + expected));
}

void TestDesignTokensPython::weReadWhatPythonWrites()
{
    const QString path = Folder.filePath("python.tokens.json");
    QVERIFY(RunScript({"write", path}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::optional<TStringList> read = SplitDesignTokens(View(bytes));
    QVERIFY(read);
    QCOMPARE(ToByteArrays(*read),
             QByteArrayList({"#FF8000 brand-orange", "#336699 brand-Caf\xC3\xA9",
                             "#0A0B0C brand-dark-shade", "#FF8000 link"}));
}

QTEST_APPLESS_MAIN(TestDesignTokensPython)
#include "tst_designtokenspython.moc"
