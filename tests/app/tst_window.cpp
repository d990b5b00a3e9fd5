#include "FormFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

// The window as laid out, and the refresh that keeps every view of the current color in step.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void tabOrder();
    void viewsBeforeAndAfterFirstPaint();
    void rounding_data();
    void rounding();
    void pressOnPickerLeavesFocusedEditorUntilNextRefresh();
    void refreshWithUnchangedChannelsRunsNoChangeHandler();
    void channelsOutsideRangeAreCutToLowBits();
};

namespace {
QString Caption(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return {};
}
} // namespace

void TestWindow::layout_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    struct Row
    {
        const char *name, *parent;
        int x, y, w, h;
        const char *caption;
    };
    const Row rows[] = {
        {"Label10", "TfrmColors", 255, 162, 42, 13, "Color list:"},
        {"p", "TfrmColors", 484, 155, 150, 150, ""},
        {"grpColors", "TfrmColors", 2, 1, 635, 148, "Colors"},
        {"Label8", "grpColors", 413, 17, 48, 13, "The color:"},
        {"Label7", "grpColors", 528, 17, 75, 13, "Web safe color:"},
        {"lsmile", "grpColors", 515, 55, 6, 13, "="},
        {"Label9", "grpColors", 413, 80, 99, 13, "Copy to clipboard as:"},
        {"Label1", "grpColors", 8, 31, 23, 13, "Red:"},
        {"Label2", "grpColors", 8, 56, 32, 13, "Green:"},
        {"Label3", "grpColors", 8, 81, 24, 13, "Blue:"},
        {"Label4", "grpColors", 48, 10, 41, 13, "Decimal:"},
        {"Label5", "grpColors", 104, 10, 22, 13, "Hex:"},
        {"Label6", "grpColors", 16, 120, 92, 13, "Hexadecimal triplet:"},
        {"btnmvSafe", "grpColors", 512, 35, 16, 19, "<-"},
        {"clrpick", "grpColors", 148, 32, 256, 60, ""},
        {"cSafe", "grpColors", 274, 95, 130, 18, "Web safe colors palette"},
        {"webclr", "grpColors", 530, 33, 98, 40, ""},
        {"Label12", "webclr", 87, 25, 6, 13, "v"},
        {"clr", "grpColors", 412, 33, 98, 40, ""},
        {"btnCc", "grpColors", 424, 96, 80, 21, ""},
        {"btnceq", "grpColors", 424, 120, 80, 21, ""},
        {"btnweq", "grpColors", 539, 120, 80, 21, ""},
        {"btnWebc", "grpColors", 539, 96, 80, 21, ""},
        {"dr", "grpColors", 48, 26, 44, 22, "0"},
        {"dg", "grpColors", 48, 51, 44, 22, "0"},
        {"db", "grpColors", 48, 76, 44, 22, "0"},
        {"efull", "grpColors", 112, 112, 95, 21, "efull"},
        {"c1", "grpColors", 102, 26, 39, 21, "00"},
        {"c2", "grpColors", 102, 51, 39, 21, "00"},
        {"c3", "grpColors", 102, 76, 39, 21, "00"},
        {"u1", "grpColors", 124, 28, 15, 18, ""},
        {"u2", "grpColors", 124, 53, 15, 18, ""},
        {"u3", "grpColors", 124, 78, 15, 18, ""},
        {"btnAdd", "TfrmColors", 355, 158, 50, 21, "&Add"},
        {"colorlist", "TfrmColors", 255, 178, 209, 95, ""},
        {"btnDel", "TfrmColors", 414, 158, 50, 21, "&Delete"},
        {"btnLoad", "TfrmColors", 355, 273, 50, 21, "&Load"},
        {"btnSave", "TfrmColors", 414, 273, 50, 21, "&Save"},
        {"grpCap", "TfrmColors", 3, 152, 241, 145, "Capture from screen"},
        {"Label11", "grpCap", 152, 48, 30, 13, "Zoom:"},
        {"czoom", "grpCap", 152, 64, 65, 21, ""},
        {"btnStart", "grpCap", 152, 16, 75, 21, "&Capture"},
        {"pCapImg", "grpCap", 2, 15, 135, 128, ""},
        {"imcap", "pCapImg", 1, 1, 133, 126, ""},
        {"ptmp", "grpCap", 168, 96, 40, 40, ""},
        {"VelSafePalette1", "TfrmColors", 450, 74, 180, 120, ""},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.parent << QRect(row.x, row.y, row.w, row.h) << row.caption;
}

// Built but not shown: the layout's own values, before any handler has run.
void TestWindow::layout()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    TfrmColors form;
    const auto *control = form.findChild<QWidget *>(QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(Caption(control), caption);
}

void TestWindow::tabOrder()
{
    FormFixture fixture;
    QVERIFY(fixture.Ready);
    TfrmColors &form = *fixture.Form;
    QCOMPARE(QApplication::focusWidget(), form.dr); // the first control that takes the focus

    QStringList order;
    for (int i = 0; i < 19; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QStringList expected
        = {"dr",        "dg",     "db",     "c1",      "c2",     "c3",       "efull",
           "cSafe",     "btnCc",  "btnceq", "btnWebc", "btnweq", "btnStart", "czoom",
           "colorlist", "btnAdd", "btnDel", "btnLoad", "btnSave"};
    QCOMPARE(order, expected);
    QCOMPARE(QApplication::focusWidget(), form.dr); // and round again
}

void TestWindow::viewsBeforeAndAfterFirstPaint()
{
    TfrmColors form;
    QCOMPARE(form.efull->text(), "efull");
    for (QPushButton *button : {form.btnCc, form.btnceq, form.btnWebc, form.btnweq})
        QVERIFY(button->text().isEmpty());
    QVERIFY(form.lsmile->isHidden());
    QCOMPARE(form.clr->Color(), clBtnFace);
    QCOMPARE(form.webclr->Color(), clBtnFace);
    QCOMPARE(form.czoom->currentText(), "1");
    QCOMPARE(form.windowTitle(), "Huevane 2.3");

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.btnCc->text(), "#000000");
    QCOMPARE(form.efull->text(), "#000000");
    QCOMPARE(form.btnceq->text(), "=\"#000000\"");
    QCOMPARE(form.btnWebc->text(), "#000000");
    QCOMPARE(form.btnweq->text(), "=\"#000000\"");
    QCOMPARE(form.clr->Color(), 0);
    QCOMPARE(form.webclr->Color(), 0);
    QVERIFY(!form.lsmile->isHidden());
    QCOMPARE(form.dr->text(), "0");
    QCOMPARE(form.c1->text(), "00");
}

void TestWindow::rounding_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("webCode");
    QTest::addColumn<bool>("equal");
    QTest::newRow("web-safe mode") << true << "#66CC33"
                                   << "#66CC33" << true;
    QTest::newRow("free mode") << false << "#64C81E"
                               << "#66CC33" << false;
}

void TestWindow::rounding()
{
    QFETCH(bool, webSafe);
    QFETCH(QString, code);
    QFETCH(QString, webCode);
    QFETCH(bool, equal);
    FormFixture fixture;
    QVERIFY(fixture.Ready);
    TfrmColors &form = *fixture.Form;
    form.cSafe->setChecked(webSafe);
    fixture.Pick(100, 200, 30);

    QCOMPARE(form.btnCc->text(), code);
    QCOMPARE(form.efull->text(), code);
    QCOMPARE(form.btnWebc->text(), webCode);
    QCOMPARE(form.btnweq->text(), "=\"" + webCode + "\"");
    QCOMPARE(!form.lsmile->isHidden(), equal);
    QCOMPARE(form.VelSafePalette1->Color(), RGB(102, 204, 51));
    QCOMPARE(form.dg->text(), webSafe ? "204" : "200");
}

// The press sets the channel while the editor is still active, then ends the editing; the drag
// that follows refreshes every editor.
void TestWindow::pressOnPickerLeavesFocusedEditorUntilNextRefresh()
{
    FormFixture fixture;
    QVERIFY(fixture.Ready);
    TfrmColors &form = *fixture.Form;
    fixture.Focus(form.dr);

    QTest::mousePress(form.clrpick, Qt::LeftButton, {}, QPoint(130, 5));
    QCOMPARE(Current(), (TColorChannels {130, 0, 0}));
    QCOMPARE(form.dr->text(), "0");
    QCOMPARE(form.c1->text(), "82");
    QCOMPARE(form.btnCc->text(), "#820000");
    QVERIFY(!form.dr->hasFocus());

    QTest::mouseMove(form.clrpick, QPoint(140, 5));
    QCOMPARE(Current(), (TColorChannels {140, 0, 0}));
    QCOMPARE(form.dr->text(), "140");
    QTest::mouseRelease(form.clrpick, Qt::LeftButton, {}, QPoint(140, 5));
}

void TestWindow::refreshWithUnchangedChannelsRunsNoChangeHandler()
{
    FormFixture fixture;
    QVERIFY(fixture.Ready);
    TfrmColors &form = *fixture.Form;
    fixture.Pick(255, 204, 0);
    QCoreApplication::processEvents(); // the picker's pending screen update

    int editorChanges = 0;
    for (TEdit *editor : std::initializer_list<TEdit *> {form.dr, form.dg, form.db, form.c1,
                                                         form.c2, form.c3, form.efull}) {
        editor->OnChange = [&editorChanges, handler = editor->OnChange](QObject *sender) {
            ++editorChanges;
            handler(sender);
        };
    }
    int pickerChanges = 0;
    form.clrpick->OnChange = [&pickerChanges, handler = form.clrpick->OnChange](QObject *s) {
        ++pickerChanges;
        handler(s);
    };

    form.btnmvSafe->click(); // a web-safe color stays as it is, and the refresh runs anyway
    QCOMPARE(pickerChanges, 0);
    form.clrpick->update(); // a repaint asked for by the platform refreshes too
    QTRY_COMPARE(pickerChanges, 1);
    QCOMPARE(editorChanges, 0);
    QCOMPARE(form.btnCc->text(), "#FFCC00");
}

// 284 typed after 28: the picker's channel does not change, yet the views must show 28 (hex 1C)
// and the triplet box must not read a longer code pair by pair.
void TestWindow::channelsOutsideRangeAreCutToLowBits()
{
    FormFixture fixture;
    QVERIFY(fixture.Ready);
    TfrmColors &form = *fixture.Form;
    fixture.Pick(28, 0, 0);
    fixture.Focus(form.dr);
    form.dr->selectAll();
    QTest::keyClicks(form.dr, "284");

    QCOMPARE(form.dr->text(), "284");
    QCOMPARE(Current(), (TColorChannels {28, 0, 0}));
    QCOMPARE(form.efull->text(), "#1C0000");
    QCOMPARE(form.btnCc->text(), "#1C0000");
    QCOMPARE(form.c1->text(), "1C");

    fixture.Focus(form.c2); // leaving the decimal editor clamps it
    QCOMPARE(Current(), (TColorChannels {255, 0, 0}));
    form.c2->selectAll(); // pasted hex 100 while green is 0
    form.c2->insert("100");
    QCOMPARE(form.c2->text(), "100");
    QCOMPARE(Current(), (TColorChannels {255, 0, 0}));
    QCOMPARE(form.efull->text(), "#FF0000");
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
