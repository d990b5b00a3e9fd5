#include "ColorListText.h"
#include "ColorsForm.h"
#include "ErrorReports.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "FormParts.h"
#include "ItemBytes.h"
#include "LoopWatch.h"
#include "ScopedEnvironment.h"
#include "TerminationSignals.h"
#include "WindowAnswer.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Set in a copy of this test that adds a color and runs until it is killed.
constexpr const char *AddAndRunVariable = "HUEVANE_TEST_ADD_AND_RUN";

const QByteArray StartList = "#111111\r\n#222222\r\n";
const QByteArray Added = "#102030";
const QByteArrayList StartItems {"#111111", "#222222"};
const QByteArrayList OtherItems {"#ABCDEF"}; // in a file that Load reads

// The window as a user meets it: shown, the color to add picked.
std::unique_ptr<TfrmColors> Open()
{
    auto form = std::make_unique<TfrmColors>();
    form->show();
    if (QTest::qWaitForWindowExposed(form.get()))
        FORM_CONTROL(form, clrpick)->setColor(RGB(0x10, 0x20, 0x30));
    return form;
}

// Answers the next modal file dialog with path, as its own accept button would.
void AnswerFileDialog(const QString &path)
{
    QTimer::singleShot(0, [path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
}

int AddAndRun()
{
    QuitOnTerminationSignals();
    const std::unique_ptr<TfrmColors> form = Open();
    QTest::mouseClick(FORM_CONTROL(form, btnAdd), Qt::LeftButton);
    std::printf("added\n");
    std::fflush(stdout);
    return QApplication::exec();
}
} // namespace

// The color list the user has not saved, kept for the next start: through closing, restarts and a
// killed program; where it is kept; folders where it cannot be, and kept files that cannot be
// read. Each test function has a home of its own with a start list in its data folder.
class TestColorListKeeping : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keptUntilSavedOrEqual_data();
    void keptUntilSavedOrEqual();
    void keptThroughAKill();
    void keptThroughTheEndOfTheSession();
    void stateFolderOfTheUser_data();
    void stateFolderOfTheUser();
    void cannotBeKept_data();
    void cannotBeKept();
    void keptFileThatCannotBeRead_data();
    void keptFileThatCannotBeRead();

private:
    QString Path(const QString &name) const { return Dir->filePath(name); }
    QString KeptPath() const { return Path("state/huevane/unsaved.clr"); }
    void Do(const QString &step);

    std::unique_ptr<QTemporaryDir> Dir;
    std::vector<std::unique_ptr<TScopedEnvironment>> Environment;
    std::unique_ptr<TfrmColors> Form;
    std::optional<TErrorReports> Errors;
};

void TestColorListKeeping::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    const QByteArray folder = QFile::encodeName(Dir->path());
    for (const auto &[name, value] : {std::pair {"HOME", "/home"}, {"XDG_DATA_HOME", "/data"},
                                      {"XDG_STATE_HOME", "/state"}})
        Environment.push_back(std::make_unique<TScopedEnvironment>(name, folder + value));
    QVERIFY(QDir(Dir->path()).mkpath("data/huevane") && QDir(Dir->path()).mkpath("home"));
    QVERIFY(WriteBytes(Path("data/huevane/default.clr"), StartList));
    QVERIFY(WriteBytes(Path("other.clr"), OtherItems.join("\r\n")));
    Errors.emplace();
}

void TestColorListKeeping::cleanup()
{
    Form.reset();
    Errors.reset();
    Environment.clear();
    Dir.reset();
}

// A step of a user's session: "add" the color, "delete first" or "delete last" row, "name first"
// row "Renamed" or "unname first" again (F2 on the row), "save" the list to a file, "load"
// another one, "restart" the program, or wait until the list is "kept".
void TestColorListKeeping::Do(const QString &step)
{
    TListBox *list = FORM_CONTROL(Form, colorlist);
    if (step == "add") {
        QTest::mouseClick(FORM_CONTROL(Form, btnAdd), Qt::LeftButton);
    } else if (step.startsWith("delete")) {
        list->setItemIndex(step == "delete first" ? 0 : list->Count() - 1);
        QTest::mouseClick(FORM_CONTROL(Form, btnDel), Qt::LeftButton);
    } else if (step.endsWith("name first")) {
        list->setItemIndex(0);
        list->setFocus();
        TWindowAnswer<QInputDialog> answer([&step](QInputDialog &dialog) {
            dialog.findChild<QLineEdit *>()->setText(step == "name first" ? "Renamed" : "");
            dialog.accept();
        });
        QTest::keyClick(list, Qt::Key_F2);
    } else if (step == "save") {
        AnswerFileDialog(Path("saved.clr"));
        QTest::mouseClick(FORM_CONTROL(Form, btnSave), Qt::LeftButton);
        QCOMPARE(Content(Path("saved.clr")),
                 QByteArray::fromStdString(JoinColorList(list->Items())));
    } else if (step == "load") {
        AnswerFileDialog(Path("other.clr"));
        QTest::mouseClick(FORM_CONTROL(Form, btnLoad), Qt::LeftButton);
        QCOMPARE(ToByteArrays(list->Items()), OtherItems);
    } else if (step == "restart") {
        Form.reset();
        Form = Open();
    } else if (step == "kept") {
        QTRY_COMPARE(Content(KeptPath()), QByteArray::fromStdString(JoinColorList(list->Items())));
    } else {
        QFAIL(qPrintable("no step " + step));
    }
}

void TestColorListKeeping::keptUntilSavedOrEqual_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("kept"); // whether the kept file is there in the end
    QTest::addColumn<QByteArrayList>("next"); // the list at the next start
    const QByteArrayList added = StartItems + QByteArrayList {Added};
    QTest::newRow("add, close") << QStringList {"add"} << true << added;
    QTest::newRow("add, save") << QStringList {"add", "kept", "save"} << false << StartItems;
    QTest::newRow("add, delete it again")
        << QStringList {"add", "kept", "delete last"} << false << StartItems;
    QTest::newRow("add, load") << QStringList {"add", "kept", "load"} << false << StartItems;
    QTest::newRow("add, save, add")
        << QStringList {"add", "save", "add"} << true << added + QByteArrayList {Added};
    QTest::newRow("as many rows as at start, not the same")
        << QStringList {"delete first", "add"} << true << QByteArrayList {"#222222", Added};
    QTest::newRow("every row deleted")
        << QStringList {"delete first", "delete first"} << true << QByteArrayList {};
    QTest::newRow("load, add") << QStringList {"load", "add"} << true
                               << OtherItems + QByteArrayList {Added};
    QTest::newRow("load, add, delete it again")
        << QStringList {"load", "add", "kept", "delete last"} << false << StartItems;
    QTest::newRow("name, close") << QStringList {"name first"} << true
                                 << QByteArrayList {"#111111 Renamed", "#222222"};
    QTest::newRow("name, unname again")
        << QStringList {"name first", "kept", "unname first"} << false << StartItems;
    QTest::newRow("add, restart, add")
        << QStringList {"add", "restart", "add"} << true << added + QByteArrayList {Added};
    // Started with the kept list, the start list still counts as loaded.
    QTest::newRow("add, restart, delete it again")
        << QStringList {"add", "restart", "kept", "delete last"} << false << StartItems;
}

// The kept file follows the list while the window is open, and the next start shows it in place of
// the start list. A list made clean loses its kept file at once; closing right after a change
// keeps the change.
void TestColorListKeeping::keptUntilSavedOrEqual()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, kept);
    QFETCH(QByteArrayList, next);
    Form = Open();
    QCOMPARE(ToByteArrays(FORM_CONTROL(Form, colorlist)->Items()), StartItems);
    for (const QString &step : steps) {
        Do(step);
        if (QTest::currentTestFailed())
            return;
    }
    if (!kept)
        QTRY_VERIFY(!QFileInfo::exists(KeptPath()));
    Form.reset();
    QCOMPARE(QFileInfo::exists(KeptPath()), kept);
    if (kept)
        QCOMPARE(Content(KeptPath()), QByteArray::fromStdString(JoinColorList(ToItems(next))));
    Form = Open();
    QCOMPARE(ToByteArrays(FORM_CONTROL(Form, colorlist)->Items()), next);
    QVERIFY(Errors->Texts.isEmpty());
}

namespace {
// This test program started again to Add a color to the window and run on; true once it has.
bool StartAdding(QProcess &program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(AddAndRunVariable, "1");
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), {});
    if (!program.waitForStarted())
        return false;
    QByteArray output;
    while (!output.contains("added") && program.waitForReadyRead(30000))
        output += program.readAllStandardOutput();
    return output.contains("added");
}
} // namespace

// Killed once it has kept a change, with no chance to write at exit, the program loses nothing.
void TestColorListKeeping::keptThroughAKill()
{
    QProcess program;
    QVERIFY(StartAdding(program));
    // Within a second of the change (the half second beyond for a busy machine), while it runs.
    QTRY_COMPARE_WITH_TIMEOUT(Content(KeptPath()), StartList + Added + "\r\n", 1500);
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(Content(KeptPath()), StartList + Added + "\r\n");
    Form = Open();
    QCOMPARE(ToByteArrays(FORM_CONTROL(Form, colorlist)->Items()),
             StartItems + QByteArrayList {Added});
}

// The session's end (SIGTERM, as systemd sends it at logout) ends the program as closing the
// window does: an Add made just before is kept, though the wait for further changes has not ended.
void TestColorListKeeping::keptThroughTheEndOfTheSession()
{
    QProcess program;
    QVERIFY(StartAdding(program));
    program.terminate();
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(Content(KeptPath()), StartList + Added + "\r\n");
}

void TestColorListKeeping::stateFolderOfTheUser_data()
{
    QTest::addColumn<QByteArray>("stateHome"); // "%1" stands for the test's folder; null: unset
    QTest::addColumn<QString>("folder"); // where the list is kept, in the test's folder
    const QString inHome = "home/.local/state/huevane";
    QTest::newRow("XDG_STATE_HOME") << QByteArray("%1/mine") << "mine/huevane";
    QTest::newRow("XDG_STATE_HOME unset") << QByteArray() << inHome;
    QTest::newRow("XDG_STATE_HOME empty") << QByteArray("") << inHome;
    QTest::newRow("XDG_STATE_HOME relative") << QByteArray("state") << inHome;
}

// The folder is made when the list is first kept. A relative XDG_STATE_HOME is ignored, rather
// than taken from the working folder.
void TestColorListKeeping::stateFolderOfTheUser()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, folder);
    const TScopedEnvironment variable(
        "XDG_STATE_HOME",
        stateHome.isNull() ? stateHome : stateHome.replace("%1", QFile::encodeName(Dir->path())));
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Dir->path()));
    Form = Open();
    QTest::mouseClick(FORM_CONTROL(Form, btnAdd), Qt::LeftButton);
    Form.reset();
    QCOMPARE(Content(Path(folder + "/unsaved.clr")), StartList + Added + "\r\n");
    QVERIFY(!QFileInfo::exists(Path("state")));
    Form = Open();
    QVERIFY(QDir::setCurrent(workingFolder));
    QCOMPARE(ToByteArrays(FORM_CONTROL(Form, colorlist)->Items()),
             StartItems + QByteArrayList {Added});
    QVERIFY(Errors->Texts.isEmpty());
}

void TestColorListKeeping::cannotBeKept_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("named"); // the entry the report names
    QTest::newRow("a file in the folder's place") << "file" << "state/huevane";
    QTest::newRow("a folder in the file's place") << "folder" << "state/huevane/unsaved.clr";
    QTest::newRow("read-only folder") << "read-only" << "state/huevane/unsaved.clr";
    QTest::newRow("disk full") << "full" << "state/huevane/unsaved.clr";
}

// Told once per run, whatever comes after; the list on screen stays as it is.
void TestColorListKeeping::cannotBeKept()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, named);
    QVERIFY(QDir(Dir->path()).mkpath("state"));
    if (obstacle == "file")
        QVERIFY(WriteBytes(Path("state/huevane"), "in the way"));
    else
        QVERIFY(QDir(Dir->path()).mkpath("state/huevane"));
    if (obstacle == "folder")
        QVERIFY(QDir(Dir->path()).mkpath("state/huevane/unsaved.clr"));
    if (obstacle == "read-only") {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QVERIFY(QFile::setPermissions(Path("state/huevane"), QFile::ReadOwner | QFile::ExeOwner));
    }
    std::unique_ptr<TFileSizeLimit> full;
    if (obstacle == "full") {
        full = std::make_unique<TFileSizeLimit>(4);
        QVERIFY(full->Set);
    }

    Form = Open();
    QTest::mouseClick(FORM_CONTROL(Form, btnAdd), Qt::LeftButton);
    QTRY_COMPARE(Errors->Texts.size(), qsizetype(1));
    // Named, with the system's reason.
    const QString prefix = "Cannot keep the color list: " + Path(named) + ": ";
    const QString report = Errors->Texts.constFirst();
    const QString reason = report.mid(prefix.size());
    QVERIFY2(report.startsWith(prefix) && reason.endsWith('.') && reason.size() > 1
                 && reason != "Unknown error.",
             qPrintable(report));
    QCOMPARE(ToByteArrays(FORM_CONTROL(Form, colorlist)->Items()),
             StartItems + QByteArrayList {Added});
    QTest::mouseClick(FORM_CONTROL(Form, btnAdd), Qt::LeftButton);
    FORM_CONTROL(Form, colorlist)->setItemIndex(0);
    QTest::mouseClick(FORM_CONTROL(Form, btnDel), Qt::LeftButton);
    QTest::qWait(1000);
    Form.reset();
    QCOMPARE(Errors->Texts.size(), qsizetype(1));
    QVERIFY(!QFileInfo(KeptPath()).isFile());
}

void TestColorListKeeping::keptFileThatCannotBeRead_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("unreadable") << "unreadable";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a pipe") << "pipe";
}

// Passed over silently for the start list, at once, and left for the user.
void TestColorListKeeping::keptFileThatCannotBeRead()
{
    QFETCH(QString, entry);
    QVERIFY(QDir(Dir->path()).mkpath("state/huevane"));
    const QString path = KeptPath();
    if (entry == "unreadable") // even for root
        QVERIFY(QFile::link("/proc/self/mem", path));
    else if (entry == "folder")
        QVERIFY(QDir().mkdir(path));
    else
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const auto kindOfEntry = [&path] {
        struct stat status {};
        return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT
                                                                        : 0;
    };
    const auto kind = kindOfEntry();
    {
        // Should the window wait for a writer, one comes after 3 s, so the test ends and fails.
        TLoopWatch watch(PipeWriter(path, "#333333\n"));
        Form = Open();
        QVERIFY2(watch.LongestStall() < 1000, qPrintable(QString::number(watch.LongestStall())));
    }
    QCOMPARE(ToByteArrays(FORM_CONTROL(Form, colorlist)->Items()), StartItems);
    Form.reset();
    QCOMPARE(kindOfEntry(), kind);
    QVERIFY(Errors->Texts.isEmpty());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(AddAndRunVariable))
        return AddAndRun();
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestColorListKeeping test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_colorlistkeeping.moc"
