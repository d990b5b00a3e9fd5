/*
 * Checks a TfrmColors form as its constructor leaves it, then the first changes made by showing
 * it, by its timer and by direct banner steps. Every test function builds a form of its own, so no
 * test depends on what another did. The layout test is driven by a table and runs once per row,
 * while the others follow one form through a sequence. Two tests stop the timer "t" before
 * anything else, so that the count in Tag, or the picture, changes only by what the test does.
 */
#include "BannerOffsets.h"
#include "BannerPanel.h"
#include "ColorsForm.h"
#include "FormParts.h"
#include "WidgetCaption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

// The window as built, before anything has shown it: the layout's own values, the views before the
// first refresh, the banner's timer and steps.
class TestNewWindow : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void viewsBeforeAndAfterFirstPaint();
    void timerRunsFromTheStart();
    void stepsWrapAfterTheLastEntry();
    void boxShowsTheWindowColorBeforeTheFirstStep();
};

void TestNewWindow::layout_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    struct Row
    {
        // The name serves twice, as the tag of the test row and as the object name that layout()
        // searches for, so it must match the control's object name exactly.
        const char *name, *parent;
        int x, y, w, h;
        const char *caption;
    };
    // Positions are relative to the parent named in the row, not to the window. Label12 at 87, 25
    // in webclr, itself at 530, 33, thus lies at 617, 58 in grpColors. imcap, 133 by 126 at 1, 1,
    // leaves a margin of one pixel on each side of pCapImg, which is 135 by 128.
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
    // The values must be streamed in the order in which the columns were added. QTest stores a
    // const char pointer as a QString, which is why parent and caption are QString columns.
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.parent << QRect(row.x, row.y, row.w, row.h) << row.caption;
}

// Built but not shown: the layout's own values, before any handler has run.
void TestNewWindow::layout()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    TfrmColors form;
    // The search goes through all descendants, so controls nested in a group are found from the
    // form too. A null result ends the row at the next check, before the pointer is used.
    const auto *control = form.findChild<QWidget *>(QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(Caption(control), caption);
}

void TestNewWindow::viewsBeforeAndAfterFirstPaint()
{
    TfrmColors form;
    QCOMPARE(FORM_CONTROL(&form, efull)->text(), "efull");
    for (QPushButton *button : {FORM_CONTROL(&form, btnCc), FORM_CONTROL(&form, btnceq),
                                FORM_CONTROL(&form, btnWebc), FORM_CONTROL(&form, btnweq)})
        QVERIFY(button->text().isEmpty());
    // isHidden() is asked rather than isVisible(), since no child of an unshown window is visible,
    // and that would not tell whether this label was itself hidden.
    QVERIFY(FORM_CONTROL(&form, lsmile)->isHidden());
    QCOMPARE(FORM_CONTROL(&form, clr)->Color(), clBtnFace);
    QCOMPARE(FORM_CONTROL(&form, webclr)->Color(), clBtnFace);
    QCOMPARE(FORM_CONTROL(&form, czoom)->currentText(), "1");
    QCOMPARE(form.windowTitle(), "Huevane 2.3");

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // An exposed window need not have refreshed its views yet, so this first comparison retries
    // while events run. The ones after it are made once and rely on the same refresh having filled
    // the other views.
    QTRY_COMPARE(FORM_CONTROL(&form, btnCc)->text(), "#000000");
    QCOMPARE(FORM_CONTROL(&form, efull)->text(), "#000000");
    QCOMPARE(FORM_CONTROL(&form, btnceq)->text(), "=\"#000000\"");
    QCOMPARE(FORM_CONTROL(&form, btnWebc)->text(), "#000000");
    QCOMPARE(FORM_CONTROL(&form, btnweq)->text(), "=\"#000000\"");
    QCOMPARE(FORM_CONTROL(&form, clr)->Color(), 0);
    QCOMPARE(FORM_CONTROL(&form, webclr)->Color(), 0);
    QVERIFY(!FORM_CONTROL(&form, lsmile)->isHidden());
    QCOMPARE(FORM_CONTROL(&form, dr)->text(), "0");
    QCOMPARE(FORM_CONTROL(&form, c1)->text(), "00");
}

void TestNewWindow::timerRunsFromTheStart()
{
    TfrmColors form;
    QVERIFY(FormPart<QTimer>(form, "t")->isActive());
    QCOMPARE(FormPart<QTimer>(form, "t")->interval(), 12);
    QCOMPARE(FormPart<QTimer>(form, "t")->timerType(), Qt::PreciseTimer);
    // Still 0 although the timer is active: no event loop has run since the form was built, so no
    // timeout could be delivered. The retry at the end runs events and lets the steps begin.
    QCOMPARE(FORM_CONTROL(&form, p)->Tag, 0);
    QVERIFY(!FormPart<QTimer>(form, "tcap")->isActive());
    QCOMPARE(FormPart<QTimer>(form, "tcap")->interval(), 250);
    QTRY_VERIFY(FORM_CONTROL(&form, p)->Tag > 0);
}

void TestNewWindow::stepsWrapAfterTheLastEntry()
{
    TfrmColors form;
    FormPart<QTimer>(form, "t")->stop();
    form.Banner().tTimer2(FormPart<QTimer>(form, "t"));
    QCOMPARE(FORM_CONTROL(&form, p)->Tag, 1);
    // The first call left Tag at 1, so this loop makes BannerStepCount - 1 more. With a count of 3
    // it would run for steps 2 and 3 and leave Tag at 3. The call after it must give 1, not 0, as
    // 0 stands only before the first step.
    for (int step = 2; step <= BannerStepCount; ++step)
        form.Banner().tTimer2(FormPart<QTimer>(form, "t"));
    QCOMPARE(FORM_CONTROL(&form, p)->Tag, BannerStepCount);
    form.Banner().tTimer2(FormPart<QTimer>(form, "t"));
    QCOMPARE(FORM_CONTROL(&form, p)->Tag, 1);
}

// The box paints all of itself, so before the first step it shows the window's color.
void TestNewWindow::boxShowsTheWindowColorBeforeTheFirstStep()
{
    TfrmColors form;
    FormPart<QTimer>(form, "t")->stop();
    // Both images are brought to one format without alpha, so that the comparison is about colors
    // alone. The expected image takes its size from the grabbed one, which is in device pixels and
    // so also fits a scaled screen.
    const QImage shown
        = FORM_CONTROL(&form, p)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(form.palette().color(QPalette::Window));
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestNewWindow)
#include "tst_newwindow.moc"
