/*
 * Drives the form with simulated keys, mouse events and pasted text, then compares what its
 * controls show with the channels Current() returns. Fixture makes the picks and moves the focus,
 * and Form gives the editors, code buttons and palette that are read back. Two tests run from data
 * tables, one with a mode and its codes per row, the other with a callable that makes the change.
 * Two tests count handler runs or Changed signals, and they attach their counters only after the
 * starting color is set.
 */
#include "ContrastWindow.h"
#include "FormTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

#include <functional>

// Lets a TColorChannels be stored in a column of a test table and fetched again; the macro has to
// stand at global scope.
Q_DECLARE_METATYPE(TColorChannels)

// The shown window: its tab order, and the refresh that keeps every view of the current color in
// step.
class TestWindow : public TFormTest
{
    Q_OBJECT

private slots:
    void tabOrder();
    void rounding_data();
    void rounding();
    void pressOnPickerLeavesFocusedEditorUntilNextRefresh();
    void refreshWithUnchangedChannelsRunsNoChangeHandler();
    void channelsOutsideRangeAreCutToLowBits();
    void oneChangeRefreshesEachViewOnce_data();
    void oneChangeRefreshesEachViewOnce();
};

void TestWindow::tabOrder()
{
    QCOMPARE(QApplication::focusWidget(),
             FORM_CONTROL(Form, dr)); // the first control that takes the focus

    // The name is noted before Tab is pressed, so the list starts with dr and the twentieth press
    // leads from p back to dr. The loop count has to match the length of the expected list.
    QStringList order;
    for (int i = 0; i < 20; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QStringList expected
        = {"dr",        "dg",     "db",     "c1",      "c2",     "c3",       "efull",
           "cSafe",     "btnCc",  "btnceq", "btnWebc", "btnweq", "btnStart", "czoom",
           "colorlist", "btnAdd", "btnDel", "btnLoad", "btnSave", "p"};
    QCOMPARE(order, expected);
    QCOMPARE(QApplication::focusWidget(), FORM_CONTROL(Form, dr)); // and round again
}

void TestWindow::rounding_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("webCode");
    QTest::addColumn<bool>("equal");
    // Web-safe channels are multiples of 51: the picked 100, 200, 30 go to the nearest ones, 102,
    // 204, 51, which are hex 66, CC, 33.
    QTest::newRow("web-safe mode") << true << "#66CC33"
                                   << "#66CC33" << true;
    // The pick is kept as hex 64, C8, 1E while the web-safe code stands beside it; the two differ,
    // hence false.
    QTest::newRow("free mode") << false << "#64C81E"
                               << "#66CC33" << false;
}

void TestWindow::rounding()
{
    QFETCH(bool, webSafe);
    QFETCH(QString, code);
    QFETCH(QString, webCode);
    QFETCH(bool, equal);
    FORM_CONTROL(Form, cSafe)->setChecked(webSafe);
    Fixture->Pick(100, 200, 30);

    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), code);
    QCOMPARE(FORM_CONTROL(Form, efull)->text(), code);
    QCOMPARE(FORM_CONTROL(Form, btnWebc)->text(), webCode);
    QCOMPARE(FORM_CONTROL(Form, btnweq)->text(), "=\"" + webCode + "\"");
    // isHidden() tells whether the label itself was hidden, so the result does not depend on its
    // parents being visible.
    QCOMPARE(!FORM_CONTROL(Form, lsmile)->isHidden(), equal);
    // The palette holds the rounded color in both modes, even when the editors keep the exact one.
    QCOMPARE(FORM_CONTROL(Form, VelSafePalette1)->Color(), RGB(102, 204, 51));
    QCOMPARE(FORM_CONTROL(Form, dg)->text(), webSafe ? "204" : "200");
}

// The press sets the channel while the editor is still active, then ends the editing; the drag
// that follows refreshes every editor.
void TestWindow::pressOnPickerLeavesFocusedEditorUntilNextRefresh()
{
    Fixture->Focus(FORM_CONTROL(Form, dr));

    // The x of the point becomes the channel's value, 130 or hex 82, and a y of 5 lies in the red
    // bar.
    QTest::mousePress(FORM_CONTROL(Form, clrpick), Qt::LeftButton, {}, QPoint(130, 5));
    QCOMPARE(Current(), (TColorChannels {130, 0, 0}));
    QCOMPARE(FORM_CONTROL(Form, dr)->text(), "0");
    QCOMPARE(FORM_CONTROL(Form, c1)->text(), "82");
    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), "#820000");
    QVERIFY(!FORM_CONTROL(Form, dr)->hasFocus());

    QTest::mouseMove(FORM_CONTROL(Form, clrpick), QPoint(140, 5));
    QCOMPARE(Current(), (TColorChannels {140, 0, 0}));
    QCOMPARE(FORM_CONTROL(Form, dr)->text(), "140");
    QTest::mouseRelease(FORM_CONTROL(Form, clrpick), Qt::LeftButton, {}, QPoint(140, 5));
}

void TestWindow::refreshWithUnchangedChannelsRunsNoChangeHandler()
{
    // The channels are 5, 4 and 0 times 51, so the later snap to web-safe finds nothing to round.
    Fixture->Pick(255, 204, 0);
    QCoreApplication::processEvents(); // the picker's pending screen update

    int editorChanges = 0;
    for (TEdit *editor : std::initializer_list<TEdit *> {
             FORM_CONTROL(Form, dr), FORM_CONTROL(Form, dg), FORM_CONTROL(Form, db),
             FORM_CONTROL(Form, c1), FORM_CONTROL(Form, c2), FORM_CONTROL(Form, c3),
             FORM_CONTROL(Form, efull)}) {
        // The capture copies the old handler before the new one is assigned, so the wrapper counts
        // and then runs the form's own reaction instead of calling itself.
        editor->OnChange = [&editorChanges, handler = editor->OnChange](QObject *sender) {
            ++editorChanges;
            handler(sender);
        };
    }
    int pickerChanges = 0;
    FORM_CONTROL(Form, clrpick)->OnChange
        = [&pickerChanges, handler = FORM_CONTROL(Form, clrpick)->OnChange](QObject *s) {
              ++pickerChanges;
              handler(s);
          };

    FORM_CONTROL(Form, btnmvSafe)
        ->click(); // a web-safe color stays as it is, and the refresh runs anyway
    QCOMPARE(pickerChanges, 0);
    // update() only queues the paint, so the picker's count is polled rather than compared at
    // once.
    FORM_CONTROL(Form, clrpick)->update(); // a repaint asked for by the platform refreshes too
    QTRY_COMPARE(pickerChanges, 1);
    // Compared last to cover both refreshes: showing an unchanged color must not look like an edit
    // to the editors.
    QCOMPARE(editorChanges, 0);
    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), "#FFCC00");
}

// 284 typed after 28: the picker's channel does not change, yet the views must show 28 (hex 1C)
// and the triplet box must not read a longer code pair by pair.
void TestWindow::channelsOutsideRangeAreCutToLowBits()
{
    Fixture->Pick(28, 0, 0);
    Fixture->Focus(FORM_CONTROL(Form, dr));
    FORM_CONTROL(Form, dr)->selectAll();
    // Each key is a change of its own, giving 2, 28 and 284. The last is hex 11C, whose low byte
    // 1C is 28 again.
    QTest::keyClicks(FORM_CONTROL(Form, dr), "284");

    QCOMPARE(FORM_CONTROL(Form, dr)->text(), "284");
    QCOMPARE(Current(), (TColorChannels {28, 0, 0}));
    QCOMPARE(FORM_CONTROL(Form, efull)->text(), "#1C0000");
    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), "#1C0000");
    QCOMPARE(FORM_CONTROL(Form, c1)->text(), "1C");

    Fixture->Focus(FORM_CONTROL(Form, c2)); // leaving the decimal editor clamps it
    QCOMPARE(Current(), (TColorChannels {255, 0, 0}));
    FORM_CONTROL(Form, c2)->selectAll(); // pasted hex 100 while green is 0
    // insert() replaces the selection in one change; hex 100 is 256, whose low byte is 0, so green
    // stays 0.
    FORM_CONTROL(Form, c2)->insert("100");
    QCOMPARE(FORM_CONTROL(Form, c2)->text(), "100");
    QCOMPARE(Current(), (TColorChannels {255, 0, 0}));
    QCOMPARE(FORM_CONTROL(Form, efull)->text(), "#FF0000");
}

using TRoad = std::function<void(TfrmColors &, FormFixture &)>;
// A row carries its action as a callable, which needs a meta type to be held in the table.
Q_DECLARE_METATYPE(TRoad)

void TestWindow::oneChangeRefreshesEachViewOnce_data()
{
    // The expected colors assume a start from 1, 2, 3, which the test sets before it calls the
    // road. Each row ends on a different color, so there is a change to count.
    QTest::addColumn<TRoad>("road");
    QTest::addColumn<TColorChannels>("expected");
    QTest::newRow("picker") << TRoad([](TfrmColors &, FormFixture &fixture) {
        fixture.Pick(10, 20, 30);
    }) << TColorChannels {10, 20, 30};
    QTest::newRow("decimal typed") << TRoad([](TfrmColors &form, FormFixture &fixture) {
        fixture.Focus(FORM_CONTROL(&form, dg));
        FORM_CONTROL(&form, dg)->selectAll();
        // One key replaces the selected 2, which makes one change; a second digit would make
        // another.
        QTest::keyClick(FORM_CONTROL(&form, dg), Qt::Key_7);
    }) << TColorChannels {1, 7, 3};
    QTest::newRow("hex pasted") << TRoad([](TfrmColors &form, FormFixture &) {
        FormFixture::PasteInto(FORM_CONTROL(&form, c3), "AB");
    }) << TColorChannels {1, 2, 0xAB};
    QTest::newRow("triplet pasted") << TRoad([](TfrmColors &form, FormFixture &) {
        FormFixture::PasteInto(FORM_CONTROL(&form, efull), "#123456");
    }) << TColorChannels {0x12, 0x34, 0x56};
    QTest::newRow("triplet repaired") << TRoad([](TfrmColors &form, FormFixture &) {
        // Only the first pair survives the second #: red is hex 12, green and blue become 0.
        FormFixture::PasteInto(FORM_CONTROL(&form, efull), "#12#456");
    }) << TColorChannels {0x12, 0, 0};
    QTest::newRow("stepper") << TRoad([](TfrmColors &form, FormFixture &) {
        FormFixture::Click(FORM_CONTROL(&form, u3), UpperHalf(FORM_CONTROL(&form, u3)));
    }) << TColorChannels {1, 2, 4};
    QTest::newRow("snap to web-safe") << TRoad([](TfrmColors &form, FormFixture &) {
        // 1, 2 and 3 are all nearest to 0 among the multiples of 51.
        FORM_CONTROL(&form, btnmvSafe)->click();
    }) << TColorChannels {0, 0, 0};
    QTest::newRow("web-safe mode on") << TRoad([](TfrmColors &form, FormFixture &) {
        FORM_CONTROL(&form, cSafe)->click();
    }) << TColorChannels {0, 0, 0};
    QTest::newRow("list row") << TRoad([](TfrmColors &form, FormFixture &) {
        FORM_CONTROL(&form, colorlist)->Assign({"#FF8000 orange"});
        FORM_CONTROL(&form, colorlist)->setItemIndex(0);
        // The handler is called directly in place of a mouse click, after the row it reads has
        // been selected.
        FORM_CONTROL(&form, colorlist)->OnClick(FORM_CONTROL(&form, colorlist));
    }) << TColorChannels {255, 128, 0};
}

// However many views write the color back while they follow it, one change is followed once: the
// window's views and the contrast window alike.
void TestWindow::oneChangeRefreshesEachViewOnce()
{
    QFETCH(TRoad, road);
    QFETCH(TColorChannels, expected);
    Fixture->StartWith(1, 2, 3);
    Form->ContrastAction()->trigger();
    QVERIFY(Form->ContrastWindow());
    int windowRefreshes = 0;
    // Connected after the start color is set and the contrast window is open, so that neither is
    // counted.
    connect(&Form->CurrentColor(), &TCurrentColor::Changed, this, [&] { ++windowRefreshes; });
    road(*Form, *Fixture);
    QCOMPARE(Current(), expected);
    // Zero would mean a missed change, two that a view's write-back was announced as a new one.
    QCOMPARE(windowRefreshes, 1);
    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), QString::fromStdString(ColorCode(expected)));
    const TContrastWindow &contrast = *Form->ContrastWindow();
    QCOMPARE(contrast.SideColor(contrast.FollowingSide()), expected);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
