#include "ColorListText.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "FormTest.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

// The Save and Load commands of the window when the file system fails them or the file is not a
// color list: the report the user sees, and what is left of the list and of the file.
class TestColorListFaults : public TFormTest
{
    Q_OBJECT

private slots:
    void init();
    void failedSaveReportsAndKeepsOldFile_data();
    void failedSaveReportsAndKeepsOldFile();
    void strangeFileLoads_data();
    void strangeFileLoads();

private:
    // Clicks the button and answers its file dialog with path.
    void ChooseFile(QAbstractButton *button, const QString &path);
    QString Path(const QString &name) const { return Dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> Dir;
};

namespace {
// Long enough to pass any buffer, so that a size limit cuts the write in the middle.
const TStringList ListToSave(1000, "#FFCC00");
const QByteArray OldFile = "#800000\r\n#008000\r\n";
constexpr rlim_t HalfWay = 4096;

QByteArray Binary()
{
    QRandomGenerator random(11);
    QByteArray bytes(1 << 16, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}
} // namespace

void TestColorListFaults::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    TFormTest::init();
}

void TestColorListFaults::ChooseFile(QAbstractButton *button, const QString &path)
{
    QTimer::singleShot(0, this, [path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Typed whole into the name box: the dialog cannot show a folder that does not exist.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        static_cast<QDialog *>(dialog)->accept(); // as the dialog's own button does
    });
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestColorListFaults::failedSaveReportsAndKeepsOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<rlim_t>("sizeLimit"); // 0: none
    QTest::addColumn<QString>("message"); // %1: the path
    QTest::newRow("folder does not exist")
        << "nowhere/list.clr" << rlim_t(0) << "Cannot create file %1.";
    QTest::newRow("parent is a file")
        << "old.clr/list.clr" << rlim_t(0) << "Cannot create file %1.";
    QTest::newRow("write fails half way") << "old.clr" << HalfWay << "Stream write error.";
}

void TestColorListFaults::failedSaveReportsAndKeepsOldFile()
{
    QFETCH(QString, name);
    QFETCH(rlim_t, sizeLimit);
    QFETCH(QString, message);
    QVERIFY(WriteBytes(Path("old.clr"), OldFile));
    FORM_CONTROL(Form, colorlist)->Assign(ListToSave);
    {
        std::optional<TFileSizeLimit> limit;
        if (sizeLimit) {
            limit.emplace(sizeLimit);
            QVERIFY(limit->Set);
        }
        ChooseFile(FORM_CONTROL(Form, btnSave), Path(name));
    }
    QCOMPARE(Fixture->Errors.Texts, QStringList {message.arg(Path(name))});
    QCOMPARE(Content(Path("old.clr")), OldFile);
    QCOMPARE(QDir(Dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList {"old.clr"});
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Items(), ListToSave);
}

void TestColorListFaults::strangeFileLoads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("binary") << Binary();
    QTest::newRow("100 MB without line ends")
        << QByteArray(100 << 20, 'A').replace(0, 7, "#FFCC00");
    QTest::newRow("only NUL bytes") << QByteArray(1 << 20, '\0');
}

// Read as any text is: no report, no crash, no hang; the list shows the items and a pick takes a
// row's color only from a code.
void TestColorListFaults::strangeFileLoads()
{
    QFETCH(QByteArray, bytes);
    // What Qt says when a row's text is too long to lay out.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Unable to allocate")));
    QVERIFY(WriteBytes(Path("strange.clr"), bytes));
    Fixture->StartWith(1, 2, 3);
    QElapsedTimer clock;
    clock.start();
    ChooseFile(FORM_CONTROL(Form, btnLoad), Path("strange.clr"));
    const TStringList expected = SplitColorList(bytes.toStdString());
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Count(), int(expected.size()));
    QVERIFY(FORM_CONTROL(Form, colorlist)->Items() == expected);
    FORM_CONTROL(Form, colorlist)->grab(); // every visible row drawn
    if (!expected.empty()) {
        const QRect first = FORM_CONTROL(Form, colorlist)
                                ->visualRect(FORM_CONTROL(Form, colorlist)->model()->index(0, 0));
        QTest::mouseClick(FORM_CONTROL(Form, colorlist)->viewport(), Qt::LeftButton, {},
                          first.center());
        const std::optional<TColor> color = ItemColor(expected.front());
        QCOMPARE(RGB(Current()), color.value_or(RGB(1, 2, 3)));
    }
    qInfo("%lld ms to load, draw and pick", clock.elapsed());
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

QTEST_MAIN(TestColorListFaults)
#include "tst_colorlistfaults.moc"
