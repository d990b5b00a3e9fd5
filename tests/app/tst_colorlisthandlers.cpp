#include "ColorListText.h"
#include "FileBytes.h"
#include "FormTest.h"
#include "LoopWatch.h"
#include "ScopedEnvironment.h"
#include "UserListFolder.h"
#include "WindowAnswer.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

#include <sys/stat.h>

// The color list in the window: start-up, add, delete, pick, and the load and save commands
// through their dialogs.
class TestColorListHandlers : public TFormTest
{
    Q_OBJECT

private slots:
    void startsWithTheBuiltInListWithoutDefaultFile();
    void addAppendsTheSwatchCode();
    void deleteNeedsASelectedRow();
    void pickTakesTheRowsColor_data();
    void pickTakesTheRowsColor();
    void loadAndSaveThroughTheDialogs();
    void palettesSavedByTypeAndLoadedByContent_data();
    void palettesSavedByTypeAndLoadedByContent();
    void paletteWithoutColorsKeepsTheList_data();
    void paletteWithoutColorsKeepsTheList();
    void largeFileLoadsWhileTheWindowTurns();
    void handWrittenPaletteLoads_data();
    void handWrittenPaletteLoads();
    void failedLoadKeepsTheList_data();
    void failedLoadKeepsTheList();
    void cancelledDialogsChangeNothing();
    void startListSavedInTheUserFolder();
    void focusRectangleLeavesTheRowAlone();
    void renameThroughTheMenuAndF2();

private:
    // Answers the next modal file dialog: chooses path, or cancels when it is empty. A filter,
    // when given, is chosen first in the dialog's file type box, as a user would.
    void AnswerFileDialog(const QString &path, const QString &filter = {});
    // Answers the next modal file dialog as a user finds the folder of their own lists: a click on
    // its place in the side bar, the name typed, the dialog's accept button. Cancels when the side
    // bar does not offer the folder. What the dialog showed is kept in Seen.
    void ChooseInUserFolder(const QString &name);
    struct
    {
        QList<QUrl> Places;
        QStringList FolderEntries;
        QString Directory;
    } Seen;
    QStringList SeenTitles;
};

namespace {
TStringList Items(std::initializer_list<const char *> items)
{
    return {items.begin(), items.end()};
}

QPoint RowCentre(TListBox *list, int row)
{
    return list->visualRect(list->model()->index(row, 0)).center();
}

// The pixels of a row as the list shows them now.
QImage RowPixels(TListBox *list, int row)
{
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    return list->viewport()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the outermost ring of shown differs from plain in every other pixel along each edge,
// each of them inverted: the list box's dotted focus rectangle.
bool DottedInvertedRing(const QImage &shown, const QImage &plain)
{
    const int right = shown.width() - 1;
    const int bottom = shown.height() - 1;
    const auto edge = [&](QPoint from, QPoint step, int length) {
        for (int i = 0; i < length; ++i) {
            const QPoint at = from + i * step;
            const bool changed = shown.pixel(at) != plain.pixel(at);
            if (changed && shown.pixel(at) != (plain.pixel(at) ^ 0x00FFFFFF))
                return false;
            if (i > 0 && changed == (shown.pixel(at - step) != plain.pixel(at - step)))
                return false;
        }
        return true;
    };
    return edge({0, 0}, {1, 0}, right + 1) && edge({0, bottom}, {1, 0}, right + 1)
        && edge({0, 0}, {0, 1}, bottom + 1) && edge({right, 0}, {0, 1}, bottom + 1);
}

// Answers the next rename dialog as a user would: the name box's text replaced by typed, then
// finish pressed (Return or Escape). Keeps what the dialog showed.
struct TRenameAnswer
{
    TRenameAnswer(const QString &typed, Qt::Key finish)
        : Answer([this, typed, finish](QInputDialog &dialog) {
            auto *name = dialog.findChild<QLineEdit *>();
            if (!name) {
                dialog.reject();
                return;
            }
            Shown = name->text();
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(name);
            ReadAs = reader ? reader->text(QAccessible::Name) : QString();
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(name, Qt::Key_Backspace);
            QTest::keyClicks(name, typed);
            QTest::keyClick(name, finish);
        })
    {
    }

    QString Shown;
    QString ReadAs; // the name box's name for a screen reader
    TWindowAnswer<QInputDialog> Answer;
};

// A right click on a row, answering its menu with entry; what the menu offered, and whether entry
// could be chosen.
struct TRowMenu
{
    QStringList Entries;
    bool Enabled = false;
};

TRowMenu RightClickRow(TfrmColors *form, int row, const QString &entry)
{
    TRowMenu seen;
    TMenuAnswer answer([&](QMenu &menu) {
        seen.Entries = EntriesOf(menu);
        for (const QAction *action : menu.actions())
            seen.Enabled |= action->text() == entry && action->isEnabled();
        Choose(menu, entry);
    });
    QWindow *window = form->windowHandle();
    QTest::mouseClick(window, Qt::RightButton, {},
                      window->mapFromGlobal(FORM_CONTROL(form, colorlist)->viewport()->mapToGlobal(
                          RowCentre(FORM_CONTROL(form, colorlist), row))));
    return seen;
}
} // namespace

void TestColorListHandlers::AnswerFileDialog(const QString &path, const QString &filter)
{
    QTimer::singleShot(0, this, [this, path, filter] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        SeenTitles << dialog->windowTitle();
        QCOMPARE(dialog->nameFilters(),
                 (QStringList {"Color list (*.clr)", "GIMP palette (*.gpl)",
                               "CSS custom properties (*.css)", "Tailwind CSS theme (*.css)",
                               "SCSS variables (*.scss)", "Design tokens (*.tokens.json *.json)",
                               "Adobe Swatch Exchange (*.ase)", "Any file (*)"}));
        if (!filter.isEmpty()) {
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            QTest::keyClick(types, Qt::Key_Home);
            while (types->currentText() != filter && types->currentIndex() + 1 < types->count())
                QTest::keyClick(types, Qt::Key_Down);
            QCOMPARE(dialog->selectedNameFilter(), filter);
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // as the dialog's own Open/Save button does
    });
}

void TestColorListHandlers::ChooseInUserFolder(const QString &name)
{
    Seen = {};
    QTimer::singleShot(0, this, [this, name] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const QString folder = UserListFolder();
        Seen.Places = dialog->sidebarUrls();
        Seen.FolderEntries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
        const auto row = Seen.Places.indexOf(QUrl::fromLocalFile(folder));
        if (!sidebar || row < 0) {
            dialog->reject();
            return;
        }
        const QModelIndex place = sidebar->model()->index(int(row), 0);
        QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {},
                          sidebar->visualRect(place).center());
        Seen.Directory = dialog->directory().path();
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), name);
        const auto *buttons = dialog->findChild<QDialogButtonBox *>();
        for (QAbstractButton *button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                QTest::mouseClick(button, Qt::LeftButton);
        }
        if (dialog->isVisible())
            dialog->reject();
    });
}

void TestColorListHandlers::startsWithTheBuiltInListWithoutDefaultFile()
{
    // No default.clr sits beside the test program.
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Items(), SplitColorList(BuiltInColorListText));
    QCOMPARE(FORM_CONTROL(Form, colorlist)->ItemIndex(), -1);
    QCOMPARE(Current(), (TColorChannels {0, 0, 0}));
}

void TestColorListHandlers::addAppendsTheSwatchCode()
{
    FORM_CONTROL(Form, colorlist)->Clear();
    Fixture->Pick(255, 204, 0);
    QTest::mouseClick(FORM_CONTROL(Form, btnAdd), Qt::LeftButton);
    QTest::mouseClick(FORM_CONTROL(Form, btnAdd), Qt::LeftButton);
    Fixture->Pick(1, 2, 3);
    QTest::mouseClick(FORM_CONTROL(Form, btnAdd), Qt::LeftButton);
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Items(), Items({"#FFCC00", "#FFCC00", "#010203"}));
    QCOMPARE(FORM_CONTROL(Form, colorlist)->ItemIndex(), -1);
}

void TestColorListHandlers::deleteNeedsASelectedRow()
{
    FORM_CONTROL(Form, colorlist)->Assign(Items({"#800000", "#008000", "#000080"}));
    QTest::mouseClick(FORM_CONTROL(Form, btnDel), Qt::LeftButton);
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Count(), 3);

    QTest::mouseClick(FORM_CONTROL(Form, colorlist)->viewport(), Qt::LeftButton, {},
                      RowCentre(FORM_CONTROL(Form, colorlist), 1));
    QCOMPARE(Current(), (TColorChannels {0, 128, 0}));
    QTest::mouseClick(FORM_CONTROL(Form, btnDel), Qt::LeftButton);
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Items(), Items({"#800000", "#000080"}));
    QCOMPARE(FORM_CONTROL(Form, colorlist)->ItemIndex(), -1);
    QCOMPARE(Current(), (TColorChannels {0, 128, 0}));

    QTest::mouseClick(FORM_CONTROL(Form, colorlist)->viewport(), Qt::LeftButton, {},
                      RowCentre(FORM_CONTROL(Form, colorlist), 0));
    QTest::keyClick(FORM_CONTROL(Form, colorlist), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Items(), Items({"#000080"}));
    QTest::keyClick(FORM_CONTROL(Form, colorlist), Qt::Key_Delete); // nothing selected now
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Count(), 1);
}

void TestColorListHandlers::pickTakesTheRowsColor_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<TColorChannels>("expected");
    QTest::newRow("upper case") << QByteArray("#FF8000") << TColorChannels {255, 128, 0};
    QTest::newRow("lower case") << QByteArray("#ff8000") << TColorChannels {255, 128, 0};
    QTest::newRow("text after the code")
        << QByteArray("#00FF00 green") << TColorChannels {0, 255, 0};
    QTest::newRow("first character not examined")
        << QByteArray("x0000FF") << TColorChannels {0, 0, 255};
    QTest::newRow("no code leaves the color")
        << QByteArray("hello world") << TColorChannels {10, 20, 30};
    QTest::newRow("empty line leaves the color") << QByteArray() << TColorChannels {10, 20, 30};
}

void TestColorListHandlers::pickTakesTheRowsColor()
{
    QFETCH(QByteArray, item);
    QFETCH(TColorChannels, expected);
    Fixture->Pick(10, 20, 30);
    FORM_CONTROL(Form, colorlist)->Assign({"#123456", item.toStdString()});
    QTest::mouseClick(FORM_CONTROL(Form, colorlist)->viewport(), Qt::LeftButton, {},
                      RowCentre(FORM_CONTROL(Form, colorlist), 1));
    QCOMPARE(FORM_CONTROL(Form, colorlist)->ItemIndex(), 1);
    QCOMPARE(Current(), expected);
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

void TestColorListHandlers::loadAndSaveThroughTheDialogs()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mine.clr");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("something older that is replaced without a question");
    old.close();

    FORM_CONTROL(Form, colorlist)->Assign(Items({"#FF8000", "caf\xc3\xa9 au lait", ""}));
    AnswerFileDialog(dir.filePath("mine")); // the suffix is added
    QTest::mouseClick(FORM_CONTROL(Form, btnSave), Qt::LeftButton);
    QCOMPARE(Content(path), QByteArray("#FF8000\r\ncaf\xc3\xa9 au lait\r\n\r\n"));

    FORM_CONTROL(Form, colorlist)->Assign(Items({"#000000"}));
    Fixture->Pick(1, 2, 3);
    AnswerFileDialog(path);
    QTest::mouseClick(FORM_CONTROL(Form, btnLoad), Qt::LeftButton);
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Items(), Items({"#FF8000", "caf\xc3\xa9 au lait", ""}));
    QCOMPARE(FORM_CONTROL(Form, colorlist)->ItemIndex(), -1);
    QCOMPARE(Current(), (TColorChannels {1, 2, 3}));
    QCOMPARE(SeenTitles, (QStringList {"Save color list", "Load color list"}));
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

void TestColorListHandlers::palettesSavedByTypeAndLoadedByContent_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start"); // of the file
    QTest::addColumn<QStringList>("loaded");
    const QStringList identified {"#FF8000 brand-orange", "#00FF7F color-2"};
    const QStringList named {"#FF8000 Brand orange", "#00FF7F"};
    const QByteArray palette("GIMP Palette\nName: warm\nColumns: 8\n"
                             "255 128 0\tBrand orange\n0 255 127\t#00FF7F\n");
    QTest::newRow("GIMP") << "GIMP palette (*.gpl)" << "warm" << "warm.gpl" << palette << named;
    QTest::newRow("GIMP type, another suffix")
        << "GIMP palette (*.gpl)" << "warm.clr" << "warm.clr" << palette << named;
    QTest::newRow("color list type, .GPL name")
        << "Color list (*.clr)" << "warm.GPL" << "warm.GPL" << palette << named;
    QTest::newRow("CSS") << "CSS custom properties (*.css)"
                         << "brand"
                         << "brand.css" << QByteArray(":root {\n  --brand-orange: #ff8000;")
                         << identified;
    QTest::newRow("Tailwind") << "Tailwind CSS theme (*.css)"
                              << "theme"
                              << "theme.css"
                              << QByteArray("@theme {\n  --color-brand-orange: #ff8000;")
                              << identified;
    QTest::newRow("SCSS") << "SCSS variables (*.scss)"
                          << "vars"
                          << "vars.scss" << QByteArray("$brand-orange: #ff8000;\n") << identified;
    QTest::newRow("tokens") << "Design tokens (*.tokens.json *.json)"
                            << "brand"
                            << "brand.tokens.json" << QByteArray("{\n  \"brand-orange\": {")
                            << identified;
    QTest::newRow("swatches") << "Adobe Swatch Exchange (*.ase)"
                              << "swatches"
                              << "swatches.ase" << QByteArray("ASEF\0\1\0\0", 8) << named;
    QTest::newRow("color list type, .css name")
        << "Color list (*.clr)"
        << "site.css"
        << "site.css" << QByteArray(":root {") << identified;
    QTest::newRow("any file, .json name") << "Any file (*)"
                                          << "tokens.json"
                                          << "tokens.json" << QByteArray("{") << identified;
    QTest::newRow("any file, .ASE name") << "Any file (*)"
                                         << "s.ASE"
                                         << "s.ASE" << QByteArray("ASEF") << named;
}

// Save writes the chosen type, or the one the name's extension asks for; Load knows each by its
// content, under any file type, and leaves the current color and the selection alone. Items
// without a color are left out.
void TestColorListHandlers::palettesSavedByTypeAndLoadedByContent()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    QFETCH(QStringList, loaded);
    QTemporaryDir dir;
    FORM_CONTROL(Form, colorlist)->Assign(Items({"#FF8000 Brand orange", "no color", "#00FF7F"}));
    AnswerFileDialog(dir.filePath(typed), filter);
    QTest::mouseClick(FORM_CONTROL(Form, btnSave), Qt::LeftButton);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {written});
    const QByteArray content = Content(dir.filePath(written));
    QVERIFY2(content.startsWith(start), content.left(80).constData());

    FORM_CONTROL(Form, colorlist)->Assign(Items({"#000000"}));
    Fixture->Pick(1, 2, 3);
    AnswerFileDialog(dir.filePath(written), "Color list (*.clr)");
    QTest::mouseClick(FORM_CONTROL(Form, btnLoad), Qt::LeftButton);
    QStringList items;
    for (const std::string &item : FORM_CONTROL(Form, colorlist)->Items())
        items << QString::fromStdString(item);
    QCOMPARE(items, loaded);
    QCOMPARE(FORM_CONTROL(Form, colorlist)->ItemIndex(), -1);
    QCOMPARE(Current(), (TColorChannels {1, 2, 3}));
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

void TestColorListHandlers::paletteWithoutColorsKeepsTheList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("GIMP palette") << QByteArray("GIMP Palette\nName: none\n# nothing\n");
    QTest::newRow("CSS") << QByteArray(":root {\n  --gap: 4px;\n  --font: serif;\n}\n");
    QTest::newRow("tokens") << QByteArray(R"({"gap": {"$type": "dimension", "$value": "4px"}})");
    QTest::newRow("broken tokens") << QByteArray(R"({"brand": {"$type": "color", "$value": )");
    QTest::newRow("swatches") << QByteArray("ASEF\0\1\0\0\0\0\0\0", 12);
}

void TestColorListHandlers::paletteWithoutColorsKeepsTheList()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.palette");
    QVERIFY(WriteBytes(path, content));
    FORM_CONTROL(Form, colorlist)->Assign(Items({"#111111", "#222222"}));
    AnswerFileDialog(path);
    QTest::mouseClick(FORM_CONTROL(Form, btnLoad), Qt::LeftButton);
    QCOMPARE(Fixture->Errors.Texts, QStringList {"No colors in file " + path + "."});
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Items(), Items({"#111111", "#222222"}));
}

// A stylesheet of 100 MB takes seconds to read, but the window keeps turning meanwhile: the
// reading is not done on the window's thread.
void TestColorListHandlers::largeFileLoadsWhileTheWindowTurns()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.css");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(":root {\n  --first: #102030;\n");
        const QByteArray block = QByteArray("  --gap: 4px;\n").repeated(64 * 1024);
        while (file.size() < 100 * 1024 * 1024)
            QCOMPARE(file.write(block), block.size());
        file.write("  --last: rgb(64 80 96);\n}\n");
    }
    FORM_CONTROL(Form, colorlist)->Assign(Items({"#111111"}));
    QElapsedTimer clock;
    TLoopWatch watch;
    AnswerFileDialog(path);
    clock.start();
    QTest::mouseClick(FORM_CONTROL(Form, btnLoad), Qt::LeftButton);
    const qint64 loading = clock.elapsed();
    qInfo("100 MB read in %lld ms; the loop stood still for %lld ms at most", loading,
          watch.LongestStall());
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Items(), Items({"#102030 first", "#405060 last"}));
    // A machine under load may hold the loop up now and then, never for the whole reading.
    QVERIFY2(watch.LongestStall() < std::min<qint64>(1000, loading / 2),
             qPrintable(QString::number(watch.LongestStall())));
}

void TestColorListHandlers::handWrittenPaletteLoads_data()
{
    QTest::addColumn<QByteArray>("before"); // bytes in front of the hand-written file
    QTest::newRow("as written") << QByteArray();
    QTest::newRow("after a UTF-8 byte order mark") << QByteArray("\xEF\xBB\xBF");
}

void TestColorListHandlers::handWrittenPaletteLoads()
{
    QFETCH(QByteArray, before);
    QTemporaryDir dir;
    const QString path = dir.filePath("sunset.gpl");
    QVERIFY(WriteBytes(path, before + Content(QStringLiteral(HUEVANE_HAND_WRITTEN_PALETTE))));
    AnswerFileDialog(path, "GIMP palette (*.gpl)");
    QTest::mouseClick(FORM_CONTROL(Form, btnLoad), Qt::LeftButton);
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Items(),
             Items({"#FF5E3A Sun", "#FF9500 Orange glow", "#5856D6", "#000000 Night"}));
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

void TestColorListHandlers::failedLoadKeepsTheList_data()
{
    QTest::addColumn<QString>("name"); // in a fresh folder
    QTest::addColumn<QString>("kind"); // made there first: "", "pipe", or "device" (a link to one)
    QTest::newRow("missing") << "missing.clr"
                             << "";
    QTest::newRow("named pipe") << "p.gpl"
                                << "pipe";
    QTest::newRow("device") << "null.clr"
                            << "device";
}

// Reading comes first: a name that cannot be read, or is not a regular file, leaves the list as it
// was, at once; the window never waits for a pipe's writer. (The dialog opens a folder rather than
// choosing it; the file reading tests cover folders.)
void TestColorListHandlers::failedLoadKeepsTheList()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (kind == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == "device") // named with a suffix, which the dialog would add
        QVERIFY(QFile::link("/dev/null", path));
    FORM_CONTROL(Form, colorlist)->Assign(Items({"#111111", "#222222"}));
    {
        // Should the window wait for a writer, one comes after 3 s, so the test ends and fails.
        TLoopWatch watch(PipeWriter(path, "#333333\n"));
        AnswerFileDialog(path);
        QTest::mouseClick(FORM_CONTROL(Form, btnLoad), Qt::LeftButton);
        QVERIFY2(watch.LongestStall() < 1000, qPrintable(QString::number(watch.LongestStall())));
    }
    QCOMPARE(Fixture->Errors.Texts, QStringList {"Cannot open file " + path + "."});
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Items(), Items({"#111111", "#222222"}));
}

void TestColorListHandlers::cancelledDialogsChangeNothing()
{
    QTemporaryDir dir;
    FORM_CONTROL(Form, colorlist)->Assign(Items({"#111111"}));
    AnswerFileDialog({});
    QTest::mouseClick(FORM_CONTROL(Form, btnLoad), Qt::LeftButton);
    AnswerFileDialog({});
    QTest::mouseClick(FORM_CONTROL(Form, btnSave), Qt::LeftButton);
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Items(), Items({"#111111"}));
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// The user keeps a start list by saving it into the folder that both dialogs offer; the next
// window starts with it. Only Save writes there: neither a start nor a close does.
void TestColorListHandlers::startListSavedInTheUserFolder()
{
    QTemporaryDir home;
    const TScopedEnvironment dataHome("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    const QString folder = home.filePath("data/huevane");
    const QUrl place = QUrl::fromLocalFile(folder);
    {
        TfrmColors started;
    }
    QVERIFY(!QFileInfo::exists(folder));

    const TStringList mine = Items({"#123456 mine", "#ABCDEF"});
    FORM_CONTROL(Form, colorlist)->Assign(mine);
    ChooseInUserFolder("default");
    QTest::mouseClick(FORM_CONTROL(Form, btnSave), Qt::LeftButton);
    QVERIFY(Seen.Places.contains(place));
    QCOMPARE(Seen.FolderEntries, QStringList()); // made for the dialog, empty
    QCOMPARE(Seen.Directory, folder);
    const QByteArray saved = "#123456 mine\r\n#ABCDEF\r\n";
    QCOMPARE(Content(folder + "/default.clr"), saved);
    QVERIFY(!FormPart<QFileDialog>(*Form, "s")
                 ->sidebarUrls()
                 .contains(place)); // not left for Qt to store for every program

    FORM_CONTROL(Form, colorlist)->Assign(Items({"#000000"}));
    ChooseInUserFolder("default.clr");
    QTest::mouseClick(FORM_CONTROL(Form, btnLoad), Qt::LeftButton);
    QVERIFY(Seen.Places.contains(place));
    QCOMPARE(FORM_CONTROL(Form, colorlist)->Items(), mine);
    QVERIFY(!FormPart<QFileDialog>(*Form, "o")->sidebarUrls().contains(place));

    // A place the user keeps in the side bar themselves is neither doubled nor taken away.
    FormPart<QFileDialog>(*Form, "o")
        ->setSidebarUrls(FormPart<QFileDialog>(*Form, "o")->sidebarUrls() << place);
    AnswerFileDialog({});
    QTest::mouseClick(FORM_CONTROL(Form, btnLoad), Qt::LeftButton);
    QCOMPARE(FormPart<QFileDialog>(*Form, "o")->sidebarUrls().count(place), 1);

    {
        TfrmColors next;
        QCOMPARE(FORM_CONTROL(&next, colorlist)->Items(), mine);
    }
    QCOMPARE(Content(folder + "/default.clr"), saved);
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// Every swatch shows its exact color: the focus rectangle only inverts every other pixel of the
// row's outermost ring, and nothing inside it changes with the row's state.
void TestColorListHandlers::focusRectangleLeavesTheRowAlone()
{
    TListBox *list = FORM_CONTROL(Form, colorlist);
    const QImage plain = RowPixels(list, 2); // #000080 in a list without the focus
    const QRect inside = plain.rect().adjusted(1, 1, -1, -1);

    // As a user meets it: a click on the row above and the Delete key move the focus onto it.
    FormFixture::Click(list->viewport(), RowCentre(list, 1));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->Item(1), "#000080");
    QCOMPARE(list->ItemIndex(), -1);
    QVERIFY(list->hasFocus());
    const QImage focused = RowPixels(list, 1);
    QCOMPARE(focused.copy(inside), plain.copy(inside));
    QVERIFY(focused != plain);
    QVERIFY(DottedInvertedRing(focused, plain));

    FormFixture::Click(list->viewport(), RowCentre(list, 1));
    QCOMPARE(list->ItemIndex(), 1);
    QCOMPARE(RowPixels(list, 1), focused); // focused and selected

    QTest::mouseMove(list->viewport(), RowCentre(list, 1) + QPoint(30, 0));
    QCOMPARE(RowPixels(list, 1), focused); // and under the pointer

    Fixture->Focus(FORM_CONTROL(Form, efull));
    QVERIFY(!list->hasFocus());
    QCOMPARE(list->ItemIndex(), 1);
    QCOMPARE(RowPixels(list, 1), plain); // selected only
}

// Rename edits the name and leaves the code: from a row's menu, or F2 on the focus row. An empty
// name leaves the bare code, Escape leaves the item; a row without a color has nothing to rename.
void TestColorListHandlers::renameThroughTheMenuAndF2()
{
    TListBox *list = FORM_CONTROL(Form, colorlist);
    list->Assign(Items({"#800000", "no color", "#ff8000 Brand orange", "#0000FF"}));
    Fixture->Pick(1, 2, 3);
    const QString rename = QStringLiteral("Rename\u2026");
    {
        TRenameAnswer answer(QStringLiteral("Sunset orange"), Qt::Key_Return);
        const TRowMenu menu = RightClickRow(Form, 2, rename);
        QCOMPARE(menu.Entries, (QStringList {"Check contrast\u2026", rename}));
        QVERIFY(menu.Enabled);
        QCOMPARE(answer.Shown, QStringLiteral("Brand orange"));
        QCOMPARE(answer.ReadAs, QStringLiteral("Name of #ff8000:"));
    }
    QCOMPARE(list->Item(2), "#ff8000 Sunset orange");
    QCOMPARE(list->ItemIndex(), -1); // the menu leaves the selection and the color alone
    QCOMPARE(Current(), (TColorChannels {1, 2, 3}));

    FormFixture::Click(list->viewport(), RowCentre(list, 3));
    {
        TRenameAnswer answer(QStringLiteral("  Deep blue "), Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_F2);
        QCOMPARE(answer.Shown, QString());
    }
    QCOMPARE(list->Item(3), "#0000FF Deep blue");
    {
        TRenameAnswer answer(QStringLiteral("Navy"), Qt::Key_Escape);
        QTest::keyClick(list, Qt::Key_F2);
        QCOMPARE(answer.Shown, QStringLiteral("Deep blue"));
    }
    QCOMPARE(list->Item(3), "#0000FF Deep blue");
    {
        TRenameAnswer answer(QString(), Qt::Key_Return);
        RightClickRow(Form, 2, rename);
        QCOMPARE(answer.Shown, QStringLiteral("Sunset orange"));
    }
    QCOMPARE(list->Item(2), "#ff8000");

    const TRowMenu noColor = RightClickRow(Form, 1, rename);
    QVERIFY(noColor.Entries.contains(rename));
    QVERIFY(!noColor.Enabled);
    FormFixture::Click(list->viewport(), RowCentre(list, 1));
    {
        TRenameAnswer answer(QStringLiteral("Named"), Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_F2);
    }
    QCOMPARE(list->Items(), Items({"#800000", "no color", "#ff8000", "#0000FF Deep blue"}));
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

QTEST_MAIN(TestColorListHandlers)
#include "tst_colorlisthandlers.moc"
