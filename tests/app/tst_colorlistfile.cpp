#include "ItemBytes.h"
#include "ColorListFile.h"
#include "ColorListText.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "ScopedEnvironment.h"
#include "UserListFolder.h"

#include <QtTest>

#include <sys/stat.h>

namespace {
// Set in a copy of this test started through a symbolic link: it prints the path and ends.
constexpr const char *PrintDefaultPathVariable = "HUEVANE_TEST_PRINT_DEFAULT_LIST_PATH";

const QByteArrayList BuiltIn {"#800000", "#008000", "#000080", "#FFCC00",
                              "#FF0000", "#C0C0C0", "#FFFFFF", "#000000"};
} // namespace

class TestColorListFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void saveAndLoadAreByteExact_data();
    void saveAndLoadAreByteExact();
    void loadSplitsLines();
    void saveReplacesExistingFile();
    void loadErrors_data();
    void loadErrors();
    void saveErrors_data();
    void saveErrors();
    void failedWriteKeepsOldFile();
    void startup_data();
    void startup();
    void startupFileOfTheUser_data();
    void startupFileOfTheUser();
    void defaultPathResolvesLinks();
    void shippedDefaultList();

private:
    std::unique_ptr<QTemporaryDir> Dir;
    QString Path(const QString &name) const { return Dir->filePath(name); }
};

void TestColorListFile::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
}

void TestColorListFile::saveAndLoadAreByteExact_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("codes") << Bytes("#800000\r\n#ffcc00\r\n#FFCC00 gold\r\n") << 3;
    QTest::newRow("empty lines") << Bytes("\r\n#800000\r\n\r\n") << 3;
    QTest::newRow("non-ASCII") << Bytes("caf\xC3\xA9\r\n\xFF\xFE\x80\r\n") << 2;
}

void TestColorListFile::saveAndLoadAreByteExact()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QVERIFY(WriteBytes(Path("in.clr"), bytes));
    const TStringList items = ReadColorListFile(Path("in.clr"));
    QCOMPARE(int(items.size()), count);
    WritePaletteFile(Path("out.clr"), TPaletteFormat::ColorList, items);
    QCOMPARE(Content(Path("out.clr")), bytes);
}

void TestColorListFile::loadSplitsLines()
{
    QVERIFY(WriteBytes(Path("in.clr"), Bytes("#800000\r\r#008000\n\r#000080\0#FFFFFF\r\n")));
    const QByteArrayList expected {"#800000", "", "#008000", "", "#000080"};
    QCOMPARE(ToByteArrays(ReadColorListFile(Path("in.clr"))), expected);
}

void TestColorListFile::saveReplacesExistingFile()
{
    QVERIFY(WriteBytes(Path("list.clr"), QByteArray(1000, 'x')));
    WritePaletteFile(Path("list.clr"), TPaletteFormat::ColorList, {"#FFCC00", "#FFCC00"});
    QCOMPARE(Content(Path("list.clr")), Bytes("#FFCC00\r\n#FFCC00\r\n"));
    WritePaletteFile(Path("list.clr"), TPaletteFormat::ColorList, {});
    QCOMPARE(QFileInfo(Path("list.clr")).size(), 0);
    QVERIFY(ReadColorListFile(Path("list.clr")).empty());
}

void TestColorListFile::loadErrors_data()
{
    QTest::addColumn<QString>("name"); // relative to the test's folder unless absolute
    QTest::newRow("missing") << "missing.clr";
    QTest::newRow("parent is a file") << "file.clr/list.clr";
    QTest::newRow("a folder") << "folder.clr";
    QTest::newRow("a device") << "/dev/null";
    QTest::newRow("opens, read fails") << "/proc/self/mem"; // nothing is mapped at offset 0
}

void TestColorListFile::loadErrors()
{
    QFETCH(QString, name);
    QVERIFY(WriteBytes(Path("file.clr"), "#FFCC00\r\n"));
    QVERIFY(QDir(Dir->path()).mkdir("folder.clr"));
    const QString path = QDir::isAbsolutePath(name) ? name : Path(name);
    try {
        ReadColorListFile(path);
        QFAIL("no error");
    } catch (const EFOpenError &error) {
        QCOMPARE(QString(error.what()), "Cannot open file " + path);
    }
}

void TestColorListFile::saveErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent is a file") << "file.clr/list.clr";
    QTest::newRow("missing folder") << "nowhere/list.clr";
    QTest::newRow("a folder") << "folder.clr";
}

void TestColorListFile::saveErrors()
{
    QFETCH(QString, name);
    QVERIFY(WriteBytes(Path("file.clr"), "#FFCC00\r\n"));
    QVERIFY(QDir(Dir->path()).mkdir("folder.clr"));
    try {
        WritePaletteFile(Path(name), TPaletteFormat::ColorList, {"#800000"});
        QFAIL("no error");
    } catch (const EFCreateError &error) {
        QCOMPARE(QString(error.what()), "Cannot create file " + Path(name));
    }
    QCOMPARE(Content(Path("file.clr")), QByteArray("#FFCC00\r\n"));
    QVERIFY(QFileInfo(Path("folder.clr")).isDir());
    QCOMPARE(QDir(Dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"file.clr", "folder.clr"}));
}

void TestColorListFile::failedWriteKeepsOldFile()
{
    const QByteArray old = "#800000\r\n";
    QVERIFY(WriteBytes(Path("list.clr"), old));
    const TStringList items(100, "#FFCC00");
    {
        TFileSizeLimit limit(16);
        QVERIFY(limit.Set);
        try {
            WritePaletteFile(Path("list.clr"), TPaletteFormat::ColorList, items);
            QFAIL("no error");
        } catch (const EWriteError &error) {
            QCOMPARE(QString(error.what()), QStringLiteral("Stream write error"));
        }
    }
    QCOMPARE(Content(Path("list.clr")), old);
    QCOMPARE(QDir(Dir->path()).entryList(QDir::Files), QStringList({"list.clr"}));
}

void TestColorListFile::startup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArrayList>("items");
    QTest::newRow("missing") << "missing.clr" << BuiltIn;
    QTest::newRow("empty file") << "empty.clr" << QByteArrayList();
    QTest::newRow("a list") << "list.clr" << QByteArrayList {"#FFCC00", "gold"};
    QTest::newRow("link to a list") << "link.clr" << QByteArrayList {"#FFCC00", "gold"};
    QTest::newRow("dangling link") << "dangling.clr" << BuiltIn;
    QTest::newRow("a folder") << "folder.clr" << BuiltIn;
    QTest::newRow("read fails") << "/proc/self/mem" << BuiltIn;
}

void TestColorListFile::startup()
{
    QFETCH(QString, name);
    QFETCH(QByteArrayList, items);
    QVERIFY(WriteBytes(Path("empty.clr"), {}));
    QVERIFY(WriteBytes(Path("list.clr"), "#FFCC00\r\ngold"));
    QVERIFY(QFile::link(Path("list.clr"), Path("link.clr")));
    QVERIFY(QFile::link(Path("gone.clr"), Path("dangling.clr")));
    QVERIFY(QDir(Dir->path()).mkdir("folder.clr"));
    const QString path = QDir::isAbsolutePath(name) ? name : Path(name);
    QCOMPARE(ToByteArrays(StartupColorList(path)), items);
}

// Which file the list comes from: the user's own when a file is there, else the one beside the
// program; the start-up rules then hold for the file chosen. The user's folder is found under a
// private HOME and XDG_DATA_HOME; a relative XDG_DATA_HOME is ignored, even where it names a list.
void TestColorListFile::startupFileOfTheUser_data()
{
    QTest::addColumn<QByteArray>("dataHome"); // "%1" stands for the test's folder; null: unset
    QTest::addColumn<QString>("userFolder"); // where the user's entry is, in the test's folder
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArrayList>("items");
    const QByteArray data = "%1/data";
    const QString inData = "data/huevane";
    const QString inHome = "home/.local/share/huevane";
    const QByteArrayList user {"#FF0000 user"};
    const QByteArrayList program {"#0000FF program"};
    QTest::newRow("user file") << data << inData << "list" << user;
    QTest::newRow("no user file") << data << inData << "none" << program;
    QTest::newRow("empty user file") << data << inData << "empty" << QByteArrayList();
    QTest::newRow("unreadable user file") << data << inData << "unreadable" << BuiltIn;
    QTest::newRow("folder in its place") << data << inData << "folder" << program;
    QTest::newRow("pipe in its place") << data << inData << "pipe" << program;
    QTest::newRow("XDG_DATA_HOME unset") << QByteArray() << inHome << "list" << user;
    QTest::newRow("XDG_DATA_HOME empty") << QByteArray("") << inHome << "list" << user;
    QTest::newRow("XDG_DATA_HOME relative") << QByteArray("data") << inHome << "list" << user;
    QTest::newRow("XDG_DATA_HOME with a slash")
        << QByteArray("%1/data/") << inData << "list" << user;
}

void TestColorListFile::startupFileOfTheUser()
{
    QFETCH(QByteArray, dataHome);
    QFETCH(QString, userFolder);
    QFETCH(QString, entry);
    QFETCH(QByteArrayList, items);
    const QDir dir(Dir->path());
    QVERIFY(dir.mkpath("program") && dir.mkpath("home") && dir.mkpath(userFolder));
    const QString programFile = Path("program/default.clr");
    QVERIFY(WriteBytes(programFile, "#0000FF program\r\n"));
    // What a relative XDG_DATA_HOME would name, were it taken from the working folder.
    if (userFolder != "data/huevane") {
        QVERIFY(dir.mkpath("data/huevane"));
        QVERIFY(WriteBytes(Path("data/huevane/default.clr"), "#00FF00 relative\r\n"));
    }
    const QString userFile = Path(userFolder + "/default.clr");
    if (entry == "list")
        QVERIFY(WriteBytes(userFile, "#FF0000 user\r\n"));
    else if (entry == "empty")
        QVERIFY(WriteBytes(userFile, {}));
    else if (entry == "unreadable") // a file that even root cannot read
        QVERIFY(QFile::link("/proc/self/mem", userFile));
    else if (entry == "folder")
        QVERIFY(dir.mkdir(userFolder + "/default.clr"));
    else if (entry == "pipe") // opened for reading, it would wait for a writer forever
        QCOMPARE(mkfifo(QFile::encodeName(userFile).constData(), 0600), 0);

    const QByteArray folder = QFile::encodeName(Dir->path());
    const TScopedEnvironment home("HOME", folder + "/home");
    const TScopedEnvironment dataHomeVariable(
        "XDG_DATA_HOME", dataHome.isNull() ? dataHome : dataHome.replace("%1", folder));
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Dir->path()));
    const TStringList list = StartupColorList(StartupColorListPath(programFile));
    QVERIFY(QDir::setCurrent(workingFolder));
    QCOMPARE(ToByteArrays(list), items);
    QCOMPARE(UserListFolder(), QDir::cleanPath(Path(userFolder)));
}

void TestColorListFile::defaultPathResolvesLinks()
{
    const QString program = QCoreApplication::applicationFilePath();
    const QString link = Path("linked-program");
    QVERIFY(QFile::link(program, link));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(PrintDefaultPathVariable, "1");
    process.setProcessEnvironment(environment);
    process.start(link, {});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    const QString expected = QFileInfo(program).canonicalPath() + "/default.clr";
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), expected);
    QVERIFY(!expected.startsWith(Dir->path()));
}

// The list the build puts beside the program: sixteen well-formed codes, each line ended by CR LF.
void TestColorListFile::shippedDefaultList()
{
    const QString path = QStringLiteral(HUEVANE_SHIPPED_DEFAULT_LIST);
    QVERIFY(QFileInfo(path).isFile());
    const TStringList items = ReadColorListFile(path);
    QCOMPARE(items.size(), std::size_t(16));
    for (const std::string &item : items) {
        QCOMPARE(item.size(), std::size_t(7));
        QVERIFY2(ItemColor(item).has_value(), item.c_str());
    }
    QCOMPARE(QByteArray::fromStdString(JoinColorList(items)), Content(path));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(PrintDefaultPathVariable)) {
        QTextStream(stdout) << DefaultColorListPath() << '\n';
        return 0;
    }
    TestColorListFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_colorlistfile.moc"
