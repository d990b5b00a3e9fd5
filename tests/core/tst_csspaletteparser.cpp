#include "CssPalette.h"
#include "ItemBytes.h"

#include <QtTest>

// Our CSS palettes against an independent CSS parser, Python's tinycss2: it reads what we write
// as we mean it, and we read the colors of a style sheet it writes.
namespace {
// Debian's interpreter, where python3-tinycss2 lives, whatever python comes first on PATH.
const QString Python = QStringLiteral("/usr/bin/python3");

// Prints "<rule>\t<name>\t<value>" for every declaration of every rule of the file, the rule
// being its selector or "@" and its at-keyword, and "error ..." for whatever does not parse.
constexpr char DeclarationsScript[] = R"(
import sys, tinycss2
text = open(sys.argv[1], encoding='utf-8').read()
for rule in tinycss2.parse_stylesheet(text, skip_whitespace=True, skip_comments=True):
    if rule.type not in ('qualified-rule', 'at-rule'):
        print('error', rule.type)
        continue
    where = '@' + rule.at_keyword if rule.type == 'at-rule' else tinycss2.serialize(rule.prelude).strip()
    for item in tinycss2.parse_declaration_list(rule.content, skip_whitespace=True, skip_comments=True):
        if item.type != 'declaration':
            print('error', item.type)
            continue
        print(where, item.name, tinycss2.serialize(item.value).strip(), sep='\t')
)";

// A rule of custom properties built node by node and serialized, some of them !important.
constexpr char StyleSheetScript[] = R"(
import sys, tinycss2
from tinycss2 import ast
declarations = [
    ('--hex', '#FF8000', False), ('--short', '#f80', True), ('--rgb', 'rgb(255 128 0 / 50%)', False),
    ('--rgb-commas', 'rgba(255, 128, 0, 0.5)', False), ('--hsl', 'hsl(30deg 100% 50%)', True),
    ('--oklch', 'oklch(62.796% 0.25768 29.2339)', False), ('--named', 'RebeccaPurple', False),
    ('--space', '4px', False), ('--label', '"a; --b: red"', False)]
nodes = [ast.Declaration(1, 1, name, name, tinycss2.parse_component_value_list(' ' + value), important)
         for name, value, important in declarations]
rule = ast.QualifiedRule(1, 1, tinycss2.parse_component_value_list(':root '), nodes)
sys.stdout.write(tinycss2.serialize([rule]))
)";

// Runs a script, whose output it gives; fails the test where it cannot.
QByteArray RunPython(const char *script, const QStringList &arguments = {})
{
    QProcess python;
    python.start(Python, QStringList {"-c", script} + arguments);
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit
        || python.exitCode() != 0) {
        qWarning("%s %s", qPrintable(python.errorString()), python.readAllStandardError().data());
        return {};
    }
    return python.readAllStandardOutput();
}
} // namespace

class TestCssPaletteParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parserReadsWhatWeWrite_data();
    void parserReadsWhatWeWrite();
    void weReadWhatParserWrites();
};

// The test scripts install the parser; without it the comparison cannot be made.
void TestCssPaletteParser::initTestCase()
{
    QVERIFY2(QFileInfo(Python).isExecutable(),
             "no /usr/bin/python3: scripts/install-deps scripts/test-packages.txt installs it");
    QProcess probe;
    probe.start(Python, {"-c", "import tinycss2"});
    QVERIFY2(probe.waitForFinished(30000) && probe.exitCode() == 0,
             "Python's tinycss2 is missing: scripts/install-deps scripts/test-packages.txt "
             "installs python3-tinycss2");
}

void TestCssPaletteParser::parserReadsWhatWeWrite_data()
{
    QTest::addColumn<bool>("tailwind");
    QTest::addColumn<QByteArray>("declarations");
    QTest::newRow("CSS properties") << false
                                    << Bytes(":root\t--brand-orange\t#ff8000\n"
                                             ":root\t--brand-orange-2\t#0a0b0c\n"
                                             ":root\t--color-3\t#ffffff\n");
    QTest::newRow("Tailwind theme") << true
                                    << Bytes("@theme\t--color-brand-orange\t#ff8000\n"
                                             "@theme\t--color-brand-orange-2\t#0a0b0c\n"
                                             "@theme\t--color-color-3\t#ffffff\n");
}

void TestCssPaletteParser::parserReadsWhatWeWrite()
{
    QFETCH(bool, tailwind);
    QFETCH(QByteArray, declarations);
    const TStringList items {"#FF8000 Brand orange!", "no color", "#0a0b0c brand orange",
                             "#FFFFFF"};
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath("palette.css"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QByteArray::fromStdString(tailwind ? JoinTailwindTheme(items) : JoinCssProperties(items)));
    file.close();
    QCOMPARE(RunPython(DeclarationsScript, {file.fileName()}), declarations);
}

void TestCssPaletteParser::weReadWhatParserWrites()
{
    const QByteArray styleSheet = RunPython(StyleSheetScript);
    QVERIFY(styleSheet.startsWith(":root {"));
    const std::optional<TStringList> items = SplitCssPalette(View(styleSheet));
    QVERIFY2(items, styleSheet.constData());
    QCOMPARE(ToByteArrays(*items),
             QByteArrayList({"#FF8000 hex", "#FF8800 short", "#FF8000 rgb", "#FF8000 rgb-commas",
                             "#FF8000 hsl", "#FF0000 oklch", "#663399 named"}));
}

QTEST_APPLESS_MAIN(TestCssPaletteParser)
#include "tst_csspaletteparser.moc"
