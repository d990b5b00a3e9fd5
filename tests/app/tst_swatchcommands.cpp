/*
 * Drives the colors form by simulated clicks, keys, pastes and pointer moves, then checks what the
 * user would see or get: the clipboard, the current color, the swatches, the drop-down palette and
 * the color dialog. The usual path is to set a start color through the fixture, act on a control,
 * and read the result back through Current() and the other controls that should follow. Menus and
 * the modal dialog need their answer object set up before the action that opens them, and the
 * callback records what it saw for checks made afterwards. Colors travel as separate channels, as
 * packed TColor values and as image pixels, with small helpers converting between them and the
 * palette's cells.
 */
#include "ColorScheme.h"
#include "Contrast.h"
#include "FormTest.h"
#include "WindowAnswer.h"

#include <QColorDialog>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>

// Lets QtTest hold the channels in a QVariant, which a data column of this type and its QFETCH
// need.
Q_DECLARE_METATYPE(TColorChannels)

namespace {
// Lies off the web-safe grid in green only: 128 is 26 above 102 and 25 below 153, so the move to
// SafeOrange changes a single channel.
const TColorChannels Orange {255, 128, 0};
const TColorChannels SafeOrange {255, 153, 0};

// For comparing with what Color() of a swatch or the palette returns. Pixels of grabbed images are
// compared with qRgb values instead, and the two forms must not be mixed.
TColor Packed(const TColorChannels &channels)
{
    return RGB(channels.Red, channels.Green, channels.Blue);
}

// The middle of the palette's cell for a web-safe color: 18 cells of 10 pixels to a row, red
// changing slowest and blue fastest.
QPoint CellOf(const TColorChannels &color)
{
    const int index = color.Red / 51 * 36 + color.Green / 51 * 6 + color.Blue / 51;
    return {index % 18 * 10 + 5, index / 18 * 10 + 5};
}

// Steps the green decimal editor by its own arrows or by the Up and Down keys.
void StepGreen(TfrmColors &form, bool byKeys, bool up)
{
    if (byKeys) {
        // The click gives the editor the focus before the key is sent.
        FormFixture::Click(FORM_CONTROL(&form, dg));
        QTest::keyClick(FORM_CONTROL(&form, dg), up ? Qt::Key_Up : Qt::Key_Down);
    } else {
        TSpinButton *arrows = FORM_CONTROL(&form, dg)->Button();
        FormFixture::Click(arrows, up ? UpperHalf(arrows) : LowerHalf(arrows));
    }
}
} // namespace

// QtTest runs the slots in the order declared and feeds each one the rows of the slot with the
// same name plus _data, so a renamed test needs its data slot renamed too. Form, Fixture and
// Current() come from the base class.
class TestSwatchCommands : public TFormTest
{
    Q_OBJECT

private slots:
    void copyButtons_data();
    void copyButtons();
    void copyAsMenu_data();
    void copyAsMenu();
    void moveButton_data();
    void moveButton();
    void moveButtonLeavesTheFocusedEditorAlone();
    void webSafeSwitch_data();
    void webSafeSwitch();
    void paletteDropsDownAndHides();
    void palettePick_data();
    void palettePick();
    void pickOfTheCurrentCellOnlyHides();
    void paletteMarkFollowsTheColor();
    void paletteShownAgainFramesThePickedCell();
    void swatchesShowTheirExactColor_data();
    void swatchesShowTheirExactColor();
    void safeSwatchMarkReads_data();
    void safeSwatchMarkReads();
    void colorDialog_data();
    void colorDialog();
};

// The start color is the same in each row, so the first two buttons must give its own code and the
// last two that of its web-safe neighbor, plain or wrapped as ="...".
void TestSwatchCommands::copyButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("copied");
    QTest::newRow("color code") << "btnCc"
                                << "#FF8000";
    QTest::newRow("quoted code") << "btnceq"
                                 << "=\"#FF8000\"";
    QTest::newRow("web-safe code") << "btnWebc"
                                   << "#FF9900";
    QTest::newRow("web-safe quoted code") << "btnweq"
                                          << "=\"#FF9900\"";
}

void TestSwatchCommands::copyButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, copied);
    Fixture->StartWith(255, 128, 0);
    // The clipboard starts with two formats and takes ownership of the object. If a copy replaced
    // only the text, the old HTML would still turn up in the list of formats checked below.
    auto *previous = new QMimeData;
    previous->setText(QStringLiteral("old"));
    previous->setHtml(QStringLiteral("<b>old</b>"));
    QGuiApplication::clipboard()->setMimeData(previous);

    auto *copy = Form->findChild<QAbstractButton *>(button);
    QVERIFY(copy);
    FormFixture::Click(copy);
    const QMimeData *now = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(now->text(), copied);
    QCOMPARE(now->formats(), QStringList {"text/plain"});
    // Copying must not change the color, not even when the web-safe code is the one copied.
    QCOMPARE(Current(), Orange);
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// The rows cross the four buttons with both ways of opening the menu and with several notations.
// The short code is possible for the web-safe color because each pair of digits repeats: FF, 99,
// 00 becomes F, 9, 0.
void TestSwatchCommands::copyAsMenu_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("byMenuKey");
    QTest::addColumn<QString>("entry"); // empty: the menu is dismissed with Escape
    QTest::addColumn<QString>("code"); // the color the menu is for
    QTest::newRow("color code, hsl()") << "btnCc" << false << "hsl(30 100% 50%)"
                                       << "#FF8000";
    QTest::newRow("quoted code, menu key, oklch()")
        << "btnceq" << true << "oklch(0.732 0.186 52.98)"
        << "#FF8000";
    QTest::newRow("web-safe code, short code") << "btnWebc" << false << "#F90"
                                               << "#FF9900";
    QTest::newRow("web-safe quoted code, rgb() with commas")
        << "btnweq" << false << "rgb(255, 153, 0)"
        << "#FF9900";
    QTest::newRow("dismissed") << "btnCc" << true << ""
                               << "#FF8000";
}

// The menu is answered from a timer, as a user would: an entry clicked (after a right click) or
// reached with the arrow keys and Return (after the menu key).
void TestSwatchCommands::copyAsMenu()
{
    QFETCH(QString, button);
    QFETCH(bool, byMenuKey);
    QFETCH(QString, entry);
    QFETCH(QString, code);
    Fixture->StartWith(255, 128, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    auto *copy = Form->findChild<QAbstractButton *>(button);
    QVERIFY(copy);
    const QString caption = copy->text();

    QString title;
    QStringList entries;
    // Has to exist before the menu is opened further down. The callback fills title and entries by
    // reference, and the checks after the opening event read them once the menu has closed.
    TMenuAnswer answer([&](QMenu &menu) {
        title = menu.title();
        entries = EntriesOf(menu);
        QAction *chosen = nullptr;
        for (QAction *action : menu.actions()) {
            // A separator is never taken as the choice, even if its text equals the entry looked
            // for.
            if (!action->isSeparator() && action->text() == entry)
                chosen = action;
        }
        // An entry that the menu does not offer also ends in Escape, so the menu still closes and
        // the check on entries below reports the failure.
        if (!chosen) {
            QTest::keyClick(&menu, Qt::Key_Escape);
        } else if (byMenuKey) {
            // One press more than the entry's index, as the first Down only moves onto the first
            // entry: index 2 takes three presses.
            for (int step = 0; step <= entries.indexOf(entry); ++step)
                QTest::keyClick(&menu, Qt::Key_Down);
            QTest::keyClick(&menu, Qt::Key_Return);
        } else {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(chosen).center());
        }
    });
    QWindow *window = Form->windowHandle();
    if (byMenuKey) {
        // What the platform makes of the menu key: a context menu event for the focused control.
        copy->setFocus(Qt::TabFocusReason);
        QContextMenuEvent key(QContextMenuEvent::Keyboard, {}, {});
        QCoreApplication::sendEvent(window, &key);
    } else {
        // The right click goes to the window, in window coordinates, because Qt makes the context
        // menu event while the window handles the mouse. A QTest click sent straight to the button
        // would deliver mouse events only.
        const QPoint middle = window->mapFromGlobal(copy->mapToGlobal(copy->rect().center()));
        QTest::mouseClick(window, Qt::RightButton, {}, middle);
    }

    QCOMPARE(title, QStringLiteral("Copy as"));
    // The menu must open with the code of the color that its button stands for, plain and then
    // quoted: #FF9900 for the web-safe buttons, #FF8000 for the others.
    QCOMPARE(entries.mid(0, 2), (QStringList {code, "=\"" + code + "\""}));
    QVERIFY(entries.contains(entry) || entry.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), entry.isEmpty() ? QStringLiteral("old") : entry);
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList {"text/plain"});
    // Picking another notation in the menu affects that one copy; the button goes on showing the
    // same code.
    QCOMPARE(copy->text(), caption);
    QCOMPARE(Current(), Orange);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

void TestSwatchCommands::moveButton_data()
{
    QTest::addColumn<TColorChannels>("start");
    QTest::addColumn<TColorChannels>("moved");
    QTest::newRow("orange") << Orange << SafeOrange;
    // Pins where a channel turns from the lower step to the upper one. 24 goes down to 0, but 25
    // already goes up to 51 although 0 is one closer, and 229, which is 204 + 25, goes up to 255.
    // Plain rounding to the nearest step would fail this row.
    QTest::newRow("at the boundaries")
        << TColorChannels {24, 25, 229} << TColorChannels {0, 51, 255};
    QTest::newRow("already web-safe")
        << TColorChannels {51, 102, 153} << TColorChannels {51, 102, 153};
}

// The mode stays off, so the decimal editors still step by 1.
void TestSwatchCommands::moveButton()
{
    QFETCH(TColorChannels, start);
    QFETCH(TColorChannels, moved);
    Fixture->StartWith(start.Red, start.Green, start.Blue);
    // lsmile shows exactly when the current color is web-safe, so before the click it is visible
    // only in the row whose start equals its result.
    QCOMPARE(FORM_CONTROL(Form, lsmile)->isVisible(), start == moved);

    FormFixture::Click(FORM_CONTROL(Form, btnmvSafe));
    QCOMPARE(Current(), moved);
    QVERIFY(FORM_CONTROL(Form, lsmile)->isVisible());
    QCOMPARE(FORM_CONTROL(Form, clr)->Color(), FORM_CONTROL(Form, webclr)->Color());
    QVERIFY(!FORM_CONTROL(Form, cSafe)->isChecked());
    QVERIFY(!FORM_CONTROL(Form, clrpick)->SafeColors());
    StepGreen(*Form, true, true);
    // A step of 1 rather than 51 shows that the mode is off: 153 becomes 154. The rows keep the
    // moved green below 255, so there is room for the step.
    QCOMPARE(Current().Green, moved.Green + 1);
}

// Sets no start color, so it relies on the form beginning with a green and a blue that end up at 0
// after the move.
void TestSwatchCommands::moveButtonLeavesTheFocusedEditorAlone()
{
    FormFixture::SelectAllIn(FORM_CONTROL(Form, dr));
    QTest::keyClicks(FORM_CONTROL(Form, dr), QStringLiteral("100"));
    FormFixture::Click(FORM_CONTROL(Form, btnmvSafe));
    QCOMPARE(Current(), (TColorChannels {102, 0, 0}));
    // The color has moved from 100 to 102, yet the editor keeps both the focus and the typed text,
    // so a user in the middle of typing does not have the text replaced.
    QVERIFY(FORM_CONTROL(Form, dr)->hasFocus());
    QCOMPARE(FORM_CONTROL(Form, dr)->text(), QStringLiteral("100"));

    // Its hint shows as a tooltip.
    const QPoint middle = FORM_CONTROL(Form, btnmvSafe)->rect().center();
    QHelpEvent hover(QEvent::ToolTip, middle, FORM_CONTROL(Form, btnmvSafe)->mapToGlobal(middle));
    QCoreApplication::sendEvent(FORM_CONTROL(Form, btnmvSafe), &hover);
    // The tooltip may appear a little later than the event, hence the retrying comparison. It is
    // hidden afterwards so that it does not linger into the next test.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Select safe color"));
    QToolTip::hideText();
}

void TestSwatchCommands::webSafeSwitch_data()
{
    QTest::addColumn<bool>("bySpaceKey");
    QTest::addColumn<bool>("stepByKeys");
    QTest::newRow("clicked; Up and Down keys") << false << true;
    QTest::newRow("Space key; arrows") << true << false;
}

void TestSwatchCommands::webSafeSwitch()
{
    QFETCH(bool, bySpaceKey);
    QFETCH(bool, stepByKeys);
    Fixture->StartWith(255, 128, 0);
    // The keyboard route starts in efull and tabs from there, so it also pins that cSafe comes
    // next in the tab order.
    const auto toggle = [&] {
        if (bySpaceKey) {
            FormFixture::Click(FORM_CONTROL(Form, efull));
            QTest::keyClick(FORM_CONTROL(Form, efull), Qt::Key_Tab);
            QVERIFY(FORM_CONTROL(Form, cSafe)->hasFocus());
            QTest::keyClick(FORM_CONTROL(Form, cSafe), Qt::Key_Space);
        } else {
            FormFixture::Click(FORM_CONTROL(Form, cSafe));
        }
    };

    toggle();
    QVERIFY(FORM_CONTROL(Form, clrpick)->SafeColors());
    // Switching the mode on moves the color at once, green from 128 to 153. From then on a step
    // goes to the next web-safe value: up to 204, then back down to 153.
    QCOMPARE(Current(), SafeOrange);
    QVERIFY(FORM_CONTROL(Form, lsmile)->isVisible());
    StepGreen(*Form, stepByKeys, true);
    QCOMPARE(FORM_CONTROL(Form, dg)->text(), QStringLiteral("204"));
    QCOMPARE(Current(), (TColorChannels {255, 204, 0}));
    StepGreen(*Form, stepByKeys, false);
    QCOMPARE(Current(), SafeOrange);

    toggle();
    QVERIFY(!FORM_CONTROL(Form, clrpick)->SafeColors());
    // Switching off keeps the moved color and does not bring back 128; only the step returns to 1,
    // so Up gives 154.
    QCOMPARE(Current(), SafeOrange);
    StepGreen(*Form, stepByKeys, true);
    QCOMPARE(FORM_CONTROL(Form, dg)->text(), QStringLiteral("154"));
    QCOMPARE(Current(), (TColorChannels {255, 154, 0}));
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

void TestSwatchCommands::paletteDropsDownAndHides()
{
    TVelSafePalette *palette = FORM_CONTROL(Form, VelSafePalette1);
    Fixture->StartWith(255, 128, 0);
    // The palette must start hidden, or the first click on the swatch would not prove that it
    // opens it.
    QVERIFY(palette->isHidden());

    FormFixture::Click(FORM_CONTROL(Form, webclr));
    QVERIFY(palette->isVisible());
    QCOMPARE(palette->Color(), Packed(SafeOrange));
    // Right below the web-safe swatch, right edges aligned.
    const QRect swatch(FORM_CONTROL(Form, webclr)->mapTo(Form, QPoint(0, 0)),
                       FORM_CONTROL(Form, webclr)->size());
    // QRect::bottom() is the last row inside the rectangle, so the first row below it is one more.
    // The right edges are both inclusive and compare directly. The swatch is mapped to the form
    // first, so that both rectangles use the same coordinates.
    QCOMPARE(palette->geometry().top(), swatch.bottom() + 1);
    QCOMPARE(palette->geometry().right(), swatch.right());
    // Above the controls it hangs over.
    for (QWidget *under : std::initializer_list<QWidget *> {
             FORM_CONTROL(Form, btnCc), FORM_CONTROL(Form, btnWebc), FORM_CONTROL(Form, p)}) {
        const QRect overlap
            = palette->geometry() & QRect(under->mapTo(Form, QPoint(0, 0)), under->size());
        // The center of an empty rectangle would say nothing about stacking, so the overlap is
        // proved first. childAt() then returns the topmost child there, which must be the palette.
        QVERIFY(!overlap.isEmpty());
        QCOMPARE(Form->childAt(overlap.center()), palette);
    }

    // The "v" mark takes its own click and toggles nothing.
    FormFixture::Click(FORM_CONTROL(Form, Label12));
    QVERIFY(palette->isVisible());
    FormFixture::Click(FORM_CONTROL(Form, webclr));
    QVERIFY(palette->isHidden());
    FormFixture::Click(FORM_CONTROL(Form, Label12));
    QVERIFY(palette->isHidden());
    // The palette marks the web-safe neighbor, but opening and closing it leaves the current color
    // at 128 green.
    QCOMPARE(Current(), Orange);
}

// The cells lie in different places: 0, 51, 204 is index 10, in the first row at (105, 5), and
// 153, 0, 255 is index 113, at (55, 65). White checks the far corner.
void TestSwatchCommands::palettePick_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<TColorChannels>("cell");
    QTest::newRow("mode off") << false << TColorChannels {0, 51, 204};
    QTest::newRow("mode on") << true << TColorChannels {153, 0, 255};
    QTest::newRow("last cell") << false << TColorChannels {255, 255, 255};
}

void TestSwatchCommands::palettePick()
{
    QFETCH(bool, webSafe);
    QFETCH(TColorChannels, cell);
    Fixture->StartWith(255, 128, 0);
    if (webSafe)
        FormFixture::Click(FORM_CONTROL(Form, cSafe));
    FormFixture::Click(FORM_CONTROL(Form, webclr));

    FormFixture::Click(FORM_CONTROL(Form, VelSafePalette1), CellOf(cell));
    QCOMPARE(Current(), cell);
    QVERIFY(FORM_CONTROL(Form, VelSafePalette1)->isHidden());
    QVERIFY(FORM_CONTROL(Form, lsmile)->isVisible());
    QCOMPARE(FORM_CONTROL(Form, clr)->Color(), Packed(cell));
    // A pick sets a web-safe color without switching the mode, whichever way it stood.
    QCOMPARE(FORM_CONTROL(Form, clrpick)->SafeColors(), webSafe);
}

// No refresh runs: the hex editor keeps the lowercase text that any refresh would rewrite.
void TestSwatchCommands::pickOfTheCurrentCellOnlyHides()
{
    // Starts on a web-safe color, so the cell clicked later is the one already current.
    Fixture->StartWith(255, 153, 0);
    FormFixture::SelectAllIn(FORM_CONTROL(Form, c1));
    QTest::keyClicks(FORM_CONTROL(Form, c1), QStringLiteral("ff"));
    // Leaving the editor shows that the lowercase text does not survive merely because the editor
    // has the focus. Since ff is the red value already set, the color stays the same.
    QTest::keyClick(FORM_CONTROL(Form, c1), Qt::Key_Tab);
    QCOMPARE(FORM_CONTROL(Form, c1)->text(), QStringLiteral("ff"));

    FormFixture::Click(FORM_CONTROL(Form, webclr));
    FormFixture::Click(FORM_CONTROL(Form, VelSafePalette1), CellOf(SafeOrange));
    QVERIFY(FORM_CONTROL(Form, VelSafePalette1)->isHidden());
    QCOMPARE(Current(), SafeOrange);
    QCOMPARE(FORM_CONTROL(Form, c1)->text(), QStringLiteral("ff"));
}

void TestSwatchCommands::paletteMarkFollowsTheColor()
{
    FormFixture::Click(FORM_CONTROL(Form, webclr));
    // The pasted color is 52, 101, 151, close to but not on the grid; its web-safe neighbor is 51,
    // 102, 153. The following click on u3 must leave the palette open with the mark on that same
    // cell.
    FormFixture::PasteInto(FORM_CONTROL(Form, efull), QStringLiteral("#346597"));
    QVERIFY(FORM_CONTROL(Form, VelSafePalette1)->isVisible());
    QCOMPARE(FORM_CONTROL(Form, VelSafePalette1)->Color(), RGB(51, 102, 153));
    FormFixture::Click(FORM_CONTROL(Form, u3), UpperHalf(FORM_CONTROL(Form, u3)));
    QVERIFY(FORM_CONTROL(Form, VelSafePalette1)->isVisible());
    QCOMPARE(FORM_CONTROL(Form, VelSafePalette1)->Color(), RGB(51, 102, 153));
    QCOMPARE(FORM_CONTROL(Form, VelSafePalette1)->Color(), FORM_CONTROL(Form, webclr)->Color());
}

// The pick stores the cell's color without drawing it; showing the palette again must draw it.
void TestSwatchCommands::paletteShownAgainFramesThePickedCell()
{
    TVelSafePalette *palette = FORM_CONTROL(Form, VelSafePalette1);
    const TColorChannels first {51, 153, 204};
    const TColorChannels picked {153, 51, 153};
    // The frame covers the cell's two outermost rings, the inner one otherwise the cell's color.
    const auto framed = [palette](const TColorChannels &cell) {
        // The middle lies 5 pixels into the cell, so stepping back 4 gives offset 1, the inner
        // ring. For 51, 153, 204, index 58, the middle is (45, 35) and the pixel read is (41, 31).
        // White there can only be the frame, as neither tested cell is white itself.
        const QPoint ring = CellOf(cell) - QPoint(4, 4);
        return palette->grab().toImage().pixel(ring) == qRgb(255, 255, 255);
    };
    FormFixture::PasteInto(FORM_CONTROL(Form, efull), QStringLiteral("#3399CC"));
    FormFixture::Click(FORM_CONTROL(Form, webclr));
    QVERIFY(framed(first));
    QVERIFY(!framed(picked));

    FormFixture::Click(palette, CellOf(picked));
    QVERIFY(palette->isHidden());
    FormFixture::Click(FORM_CONTROL(Form, webclr));
    QVERIFY(palette->isVisible());
    QVERIFY(framed(picked));
    // The old frame must be gone as well, or two cells would look picked.
    QVERIFY(!framed(first));
}

void TestSwatchCommands::swatchesShowTheirExactColor_data()
{
    QTest::addColumn<QString>("swatch");
    QTest::newRow("color") << "clr";
    QTest::newRow("web-safe color") << "webclr";
    QTest::newRow("capture preview") << "ptmp";
}

// Under the pointer and while pressed, every pixel inside a swatch's frame shows its color as it
// is (the "v" mark aside).
void TestSwatchCommands::swatchesShowTheirExactColor()
{
    QFETCH(QString, swatch);
    // A web-safe start color makes the color swatch and the web-safe swatch equal, so one expected
    // value serves both. The capture preview is given the same color directly.
    Fixture->StartWith(51, 102, 153);
    FORM_CONTROL(Form, ptmp)->setColor(RGB(51, 102, 153));
    auto *panel = Form->findChild<TPanel *>(swatch);
    QVERIFY(panel);
    QCOMPARE(panel->Color(), RGB(51, 102, 153));

    const QPoint inside = panel->contentsRect().topLeft() + QPoint(3, 3);
    QTest::mouseMove(panel, inside);
    QTest::mousePress(panel, Qt::LeftButton, {}, inside);
    // Grabbed between press and release, so the image shows the swatch hovered and held down.
    const QImage shown = panel->grab().toImage();
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(-5, -5)); // outside: no click
    // The label's geometry is relative to its parent, so it is left out only on the swatch that
    // holds it. For the others the null rectangle contains no point and no pixel is skipped.
    const QRect mark = FORM_CONTROL(Form, Label12)->parentWidget() == panel
        ? FORM_CONTROL(Form, Label12)->geometry()
        : QRect();
    // Guards the loops below, which would pass without comparing anything if the area were empty.
    // Reading pixels by widget coordinates assumes a device pixel ratio of 1.
    QVERIFY(panel->contentsRect().width() >= 38);
    for (int y = panel->contentsRect().top(); y <= panel->contentsRect().bottom(); ++y) {
        for (int x = panel->contentsRect().left(); x <= panel->contentsRect().right(); ++x) {
            if (mark.contains(x, y))
                continue;
            QCOMPARE(shown.pixel(x, y), qRgb(51, 102, 153));
        }
    }
}

void TestSwatchCommands::safeSwatchMarkReads_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<TColorChannels>("color"); // web-safe, so the swatch shows it
    for (const bool dark : {false, true}) {
        const char *scheme = dark ? "dark" : "light";
        QTest::addRow("black, %s", scheme) << dark << TColorChannels {0, 0, 0};
        QTest::addRow("white, %s", scheme) << dark << TColorChannels {255, 255, 255};
        // The two grays keep a fixed mark color from passing. By the WCAG formula, white on 153
        // gray reaches only about 2.85:1 where black reaches about 7.4:1, while on 102 gray white
        // does better, about 5.7:1 against 3.7:1.
        QTest::addRow("dark gray, %s", scheme) << dark << TColorChannels {102, 102, 102};
        QTest::addRow("light gray, %s", scheme) << dark << TColorChannels {153, 153, 153};
    }
}

// The drop-down mark reads on the web-safe swatch, whatever its color and the scheme: its
// strongest pixel as drawn stands at 3:1 at least against the swatch.
void TestSwatchCommands::safeSwatchMarkReads()
{
    QFETCH(bool, dark);
    QFETCH(TColorChannels, color);
    UseDarkPalette(dark);
    // Puts the light palette back even when a failed check returns early. The guard needs a name
    // to live until the end of the test.
    const auto light = qScopeGuard([] { UseDarkPalette(false); });
    // The palette change may reach the form only after events have run. Comparing with dark makes
    // the same line wait for either scheme.
    QTRY_COMPARE(Form->palette() == DarkPalette(), dark);
    Fixture->StartWith(color.Red, color.Green, color.Blue);
    QCOMPARE(FORM_CONTROL(Form, webclr)->Color(), Packed(color));

    const QImage shown = FORM_CONTROL(Form, webclr)->grab().toImage();
    // Cut to the inside of the frame, whose pixels could otherwise supply the contrast that the
    // mark itself lacks.
    const QRect mark
        = FORM_CONTROL(Form, Label12)->geometry() & FORM_CONTROL(Form, webclr)->contentsRect();
    QVERIFY(!mark.isEmpty());
    // 1 is the lowest ratio there is, that of a color against itself. The maximum counts because
    // smoothed edges blend into the swatch and would pull an average down.
    double strongest = 1;
    for (int y = mark.top(); y <= mark.bottom(); ++y) {
        for (int x = mark.left(); x <= mark.right(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            strongest = std::max(strongest,
                                 ContrastRatio({qRed(pixel), qGreen(pixel), qBlue(pixel)}, color));
        }
    }
    QVERIFY2(strongest >= 3, qPrintable(QString::number(strongest)));
}

void TestSwatchCommands::colorDialog_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<TColorChannels>("result");
    QTest::newRow("accepted") << false << true << TColorChannels {10, 20, 30};
    // The dialog's 10, 20, 30 is moved to the grid on acceptance: 10 and 20 fall to 0 and 30 rises
    // to 51.
    QTest::newRow("accepted in web-safe mode") << true << true << TColorChannels {0, 0, 51};
    QTest::newRow("cancelled") << false << false << Orange;
}

// The modal dialog is answered from a timer: it must open on the current color, with the
// palette already hidden.
void TestSwatchCommands::colorDialog()
{
    QFETCH(bool, webSafe);
    QFETCH(bool, accept);
    QFETCH(TColorChannels, result);
    Fixture->StartWith(255, 128, 0);
    if (webSafe)
        FormFixture::Click(FORM_CONTROL(Form, cSafe));
    const TColorChannels start = Current();
    // Opens the palette on purpose, so that finding it hidden in the dialog's callback means
    // something.
    FormFixture::Click(FORM_CONTROL(Form, webclr));

    QColor openedOn;
    // Starts as true so that the check below fails if the callback never runs.
    bool paletteShownOnOpening = true;
    TWindowAnswer<QColorDialog> answer([&](QColorDialog &dialog) {
        openedOn = dialog.currentColor();
        paletteShownOnOpening = FORM_CONTROL(Form, VelSafePalette1)->isVisible();
        // The new color is set before cancelling too, so the cancelled row proves that it is
        // thrown away.
        dialog.setCurrentColor(QColor(10, 20, 30));
        accept ? dialog.accept() : dialog.reject();
    });
    FormFixture::Click(FORM_CONTROL(Form, clr));

    // In web-safe mode the start is read after the switch, so the dialog must open on 255, 153, 0
    // rather than on the color first set.
    QCOMPARE(openedOn, QColor(start.Red, start.Green, start.Blue));
    QVERIFY(!paletteShownOnOpening);
    QCOMPARE(Current(), result);
    QCOMPARE(FORM_CONTROL(Form, clr)->Color(), Packed(result));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Supplies main() with the application object that the widgets need. The moc include has to follow
// the class, as Q_OBJECT is used in a source file here.
QTEST_MAIN(TestSwatchCommands)
#include "tst_swatchcommands.moc"
