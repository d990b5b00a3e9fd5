/*
 * Drives the window's decimal, hex and triplet editors and their steppers with simulated keys,
 * pastes and clicks, and checks the current color and the other views after them. The channel
 * editor tests set a starting color, put text into one editor, check while it still has the focus,
 * then leave it and check again. Both checks are needed because an editor's text and its channel
 * may disagree until leaving settles them. The stepper tests rest on the same order: a click on a
 * stepper first ends the editing, then steps from what that left behind. Text that cannot be read
 * as hex goes through the error report, either collected by the fixture or shown in a box.
 */
#include "FormTest.h"
#include "QtColors.h"
#include "WindowAnswer.h"

#include <QMessageBox>

#include <array>

// Lets the test tables hold a color as a column, which addColumn and QFETCH need for a type Qt
// does not know. It has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(TColorChannels)

namespace {
// Gives an editor the focus with a click and either selects its text or puts the caret at its
// end, then types.
void TypeInto(TEdit *editor, bool replace, const QString &keys)
{
    // With the text selected, the first key replaces it, so "\b" alone empties the editor. Without
    // a selection the click may leave the caret in the middle of the text, so End is pressed to
    // make the keys append.
    if (replace) {
        FormFixture::SelectAllIn(editor);
    } else {
        FormFixture::Click(editor);
        QTest::keyClick(editor, Qt::Key_End);
    }
    // The keys arrive one character at a time, so the editor's filter judges them singly and the
    // channel follows after each: typing 300 passes through 3 and 30.
    QTest::keyClicks(editor, keys);
}

// Leaves an editor by Tab or by a click on the blue decimal editor, which changes nothing itself.
void Leave(FormFixture &fixture, QWidget *editor, bool byTab)
{
    // Both ways out are used because the exit handling has to give the same result whether the
    // focus goes by keyboard or by mouse.
    if (byTab)
        QTest::keyClick(editor, Qt::Key_Tab);
    else
        FormFixture::Click(FORM_CONTROL(fixture.Form, db));
    // A failed QVERIFY returns from this helper but not from the calling test, which runs on with
    // the failure already recorded.
    QVERIFY(!editor->hasFocus());
}

void SwitchWebSafeOn(FormFixture &fixture)
{
    // The switch is clicked as a user would do it, and the check makes sure the click turned the
    // mode on rather than off. The starting color should be set first, because the mode moves
    // channels to multiples of 51.
    FormFixture::Click(FORM_CONTROL(fixture.Form, cSafe));
    QVERIFY(FORM_CONTROL(fixture.Form, clrpick)->SafeColors());
}
} // namespace

// The slots work on the Form, the Fixture and Current() inherited from TFormTest, and the class
// adds no state of its own. Qt Test runs the private slots as tests and calls the slot with the
// suffix _data first to fill the table; the test then runs once per row.
class TestChannelEditors : public TFormTest
{
    Q_OBJECT

private slots:
    void decimalEditor_data();
    void decimalEditor();
    void hexEditor_data();
    void hexEditor();
    void pastedTextIsNotFiltered_data();
    void pastedTextIsNotFiltered();
    void stepper_data();
    void stepper();
    void stepperEndsTheEditingFirst();
    void heldStepperRepeats();
    void stepperOnNonHexTextReportsTheError();
    void stepperErrorShowsTheDefaultBox();
    void tripletBox_data();
    void tripletBox();
    void longPastedTripletEndsWellFormed_data();
    void longPastedTripletEndsWellFormed();
    void eachChannelHasItsEditors_data();
    void eachChannelHasItsEditors();
};

// Each row gives the editor's text and the red channel twice, before and after the editor is left.
// A refused letter or Enter beeps, while signs and a digit beyond the third are dropped without a
// sound.
void TestChannelEditors::decimalEditor_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<int>("startRed");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("whileFocused");
    QTest::addColumn<int>("redWhileFocused");
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<int>("redAfterLeaving");
    // The channel is cut to its low 8 bits by the refresh while the editor keeps what was typed.
    QTest::newRow("300") << false << 0 << true << "300" << 0 << "300" << 44 << true << "255" << 255;
    // 999 is 3 * 256 + 231, so the channel shows 231 while the editor has the focus. Leaving reads
    // the text again and limits it to 255, which is why the channel jumps.
    QTest::newRow("999") << false << 0 << true << "999" << 0 << "999" << 231 << false << "255"
                         << 255;
    QTest::newRow("letter beeps") << false << 12 << false << "a" << 1 << "12" << 12 << true << "12"
                                  << 12;
    QTest::newRow("Enter beeps") << false << 12 << false << "\r" << 1 << "12" << 12 << true << "12"
                                 << 12;
    QTest::newRow("signs dropped silently")
        << false << 12 << false << "+-" << 0 << "12" << 12 << false << "12" << 12;
    QTest::newRow("third digit") << false << 12 << false << "3" << 0 << "123" << 123 << true
                                 << "123" << 123;
    // The caret is at the end of a full editor here, so the 7 has no room. In the next row the
    // same key replaces a selection of three digits and is accepted.
    QTest::newRow("fourth digit dropped")
        << false << 255 << false << "7" << 0 << "255" << 255 << true << "255" << 255;
    QTest::newRow("digit replaces the selection")
        << false << 255 << true << "7" << 0 << "7" << 7 << true << "7" << 7;
    // An emptied editor leaves the channel at 12 as long as it has the focus; leaving turns the
    // missing number into 0.
    QTest::newRow("every digit deleted")
        << false << 12 << true << "\b" << 0 << "" << 12 << false << "0" << 0;
    QTest::newRow("leading zeros")
        << false << 0 << true << "007" << 0 << "007" << 7 << true << "7" << 7;
    // Web-safe channels are multiples of 51. The editor keeps the typed 100 while the channel is
    // already 102, and leaving writes 102 into the editor.
    QTest::newRow("web-safe 100") << true << 0 << true << "100" << 0 << "100" << 102 << true
                                  << "102" << 102;
    // 24 and 25 lie on the two sides of the border between 0 and 51. The border is below the exact
    // middle of 25.5, so 25 already goes up.
    QTest::newRow("web-safe 24") << true << 0 << true << "24" << 0 << "24" << 0 << false << "0"
                                 << 0;
    QTest::newRow("web-safe 25") << true << 0 << true << "25" << 0 << "25" << 51 << true << "51"
                                 << 51;
}

void TestChannelEditors::decimalEditor()
{
    QFETCH(bool, webSafe);
    QFETCH(int, startRed);
    QFETCH(bool, replace);
    QFETCH(QString, keys);
    QFETCH(int, beeps);
    QFETCH(QString, whileFocused);
    QFETCH(int, redWhileFocused);
    QFETCH(bool, byTab);
    QFETCH(QString, afterLeaving);
    QFETCH(int, redAfterLeaving);
    // Green 51 and blue 102 are multiples of 51, so switching to web-safe colors below does not
    // change them and the same expected values serve both modes.
    Fixture->StartWith(startRed, 51, 102);
    if (webSafe)
        SwitchWebSafeOn(*Fixture);

    // From here until Leave the editor keeps the focus, so the checks in between see the state
    // before the exit handling.
    TypeInto(FORM_CONTROL(Form, dr), replace, keys);
    QCOMPARE(Fixture->Beeps, beeps);
    QCOMPARE(FORM_CONTROL(Form, dr)->text(), whileFocused);
    const TColorChannels focused {redWhileFocused, 51, 102};
    QCOMPARE(Current(), focused);
    // Every other view follows the channel at once.
    QCOMPARE(FORM_CONTROL(Form, clr)->Color(), RGB(redWhileFocused, 51, 102));
    QCOMPARE(FORM_CONTROL(Form, clrpick)->Color(), RGB(redWhileFocused, 51, 102));
    QCOMPARE(FORM_CONTROL(Form, c1)->text(), QString::fromStdString(ChannelHex(redWhileFocused)));
    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), ColorCodeText(focused));
    QCOMPARE(FORM_CONTROL(Form, efull)->text(), ColorCodeText(focused));

    Leave(*Fixture, FORM_CONTROL(Form, dr), byTab);
    QCOMPARE(FORM_CONTROL(Form, dr)->text(), afterLeaving);
    const TColorChannels left {redAfterLeaving, 51, 102};
    QCOMPARE(Current(), left);
    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), ColorCodeText(left));
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// Unlike the decimal editor, this one drops unwanted keys without a beep and is not rewritten on
// leaving unless it is empty. The last column therefore holds the text after a separate refresh,
// which writes two uppercase digits: "7" stays "7" on leaving and becomes "07".
void TestChannelEditors::hexEditor_data()
{
    QTest::addColumn<int>("startRed");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("whileFocused");
    QTest::addColumn<int>("redWhileFocused");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<int>("redAfterLeaving");
    QTest::addColumn<QString>("afterRefresh");
    QTest::newRow("G dropped") << 0x12 << true << "G"
                               << "12" << 0x12 << "12" << 0x12 << "12";
    QTest::newRow("third digit dropped") << 255 << false << "A"
                                         << "FF" << 255 << "FF" << 255 << "FF";
    QTest::newRow("lowercase kept until refreshed") << 0 << true << "ff"
                                                    << "ff" << 255 << "ff" << 255 << "FF";
    QTest::newRow("one digit") << 0x12 << true << "7"
                               << "7" << 7 << "7" << 7 << "07";
    // While empty, the editor leaves red at 0x12; leaving fills in "00" and only then does red
    // become 0.
    QTest::newRow("emptied") << 0x12 << true << "\b"
                             << "" << 0x12 << "00" << 0 << "00";
    QTest::newRow("control characters dropped") << 0x12 << false << "\r\x1b"
                                                << "12" << 0x12 << "12" << 0x12 << "12";
}

void TestChannelEditors::hexEditor()
{
    QFETCH(int, startRed);
    QFETCH(bool, replace);
    QFETCH(QString, keys);
    QFETCH(QString, whileFocused);
    QFETCH(int, redWhileFocused);
    QFETCH(QString, afterLeaving);
    QFETCH(int, redAfterLeaving);
    QFETCH(QString, afterRefresh);
    Fixture->StartWith(startRed, 51, 102);

    TypeInto(FORM_CONTROL(Form, c1), replace, keys);
    QCOMPARE(FORM_CONTROL(Form, c1)->text(), whileFocused);
    QCOMPARE(Current(), (TColorChannels {redWhileFocused, 51, 102}));
    QCOMPARE(FORM_CONTROL(Form, dr)->text(), QString::number(redWhileFocused));

    Leave(*Fixture, FORM_CONTROL(Form, c1), true);
    QCOMPARE(FORM_CONTROL(Form, c1)->text(), afterLeaving);
    QCOMPARE(Current(), (TColorChannels {redAfterLeaving, 51, 102}));
    // An explicit refresh is needed to see the normal form, because the exit just checked may
    // leave lowercase or single-digit text as typed.
    Fixture->Refresh();
    QCOMPARE(FORM_CONTROL(Form, c1)->text(), afterRefresh);
    QCOMPARE(Fixture->Beeps, 0);
}

// Pasted text reaches the editor whole, so the channel has to cope with text the keys could not
// produce. Text without a usable number gives 0.
void TestChannelEditors::pastedTextIsNotFiltered_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("redWhileFocused");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<int>("redAfterLeaving");
    QTest::newRow("letters, decimal") << "dr"
                                      << "abc" << 0 << "0" << 0;
    // The low 8 bits of -5 are 251, from 256 - 5. Leaving limits the number to the range instead,
    // which gives 0.
    QTest::newRow("negative, decimal") << "dr"
                                       << "-5" << 251 << "0" << 0;
    // 1000 is 3 * 256 + 232, so red is 232 until leaving limits it to 255.
    QTest::newRow("four digits, decimal") << "dr"
                                          << "1000" << 232 << "255" << 255;
    // 0x1FF is 511, whose low 8 bits are 255. The hex editor is left with its three digits, where
    // the decimal editor would have been corrected.
    QTest::newRow("three digits, hex") << "c1"
                                       << "1FF" << 255 << "1FF" << 255;
    QTest::newRow("letters, hex") << "c1"
                                  << "zz" << 0 << "zz" << 0;
}

void TestChannelEditors::pastedTextIsNotFiltered()
{
    QFETCH(QString, editor);
    QFETCH(QString, pasted);
    QFETCH(int, redWhileFocused);
    QFETCH(QString, afterLeaving);
    QFETCH(int, redAfterLeaving);
    auto *edit = Form->findChild<TEdit *>(editor);
    QVERIFY(edit);
    // Red starts at 0x40, a value no row expects, so a paste that failed to reach the channel
    // would show.
    Fixture->StartWith(0x40, 51, 102);

    FormFixture::PasteInto(edit, pasted);
    QCOMPARE(edit->text(), pasted);
    QCOMPARE(Current(), (TColorChannels {redWhileFocused, 51, 102}));
    Leave(*Fixture, edit, false);
    QCOMPARE(edit->text(), afterLeaving);
    QCOMPARE(Current(), (TColorChannels {redAfterLeaving, 51, 102}));
    QCOMPARE(Fixture->Beeps, 0);
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// A plain step is 1 and a web-safe step leads to a multiple of 51, for example 0x66, which is 102,
// up to 153. Steps at either end stay within 0 to 255.
void TestChannelEditors::stepper_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("red");
    QTest::newRow("down at 00") << false << "00" << false << 0;
    QTest::newRow("up at FF") << false << "FF" << true << 255;
    QTest::newRow("up at FE") << false << "FE" << true << 255;
    QTest::newRow("down at 80") << false << "80" << false << 127;
    // The result is 1 and not 0x41: ending the editing makes the emptied text "00" first, and the
    // step counts from there rather than from the starting red.
    QTest::newRow("up from an emptied editor") << false << "\b" << true << 1;
    QTest::newRow("web-safe up at CC") << true << "CC" << true << 255;
    QTest::newRow("web-safe down at 33") << true << "33" << false << 0;
    // The text need not be a multiple of 51. 0xFA is 250 and must end at 255, and 0x1E in the next
    // row is 30 and must end at 0.
    QTest::newRow("web-safe up at FA") << true << "FA" << true << 255;
    QTest::newRow("web-safe down at 1E") << true << "1E" << false << 0;
    QTest::newRow("web-safe up at 66") << true << "66" << true << 153;
}

// The value is typed into the hex editor, which keeps the focus until the stepper is clicked.
void TestChannelEditors::stepper()
{
    QFETCH(bool, webSafe);
    QFETCH(QString, typed);
    QFETCH(bool, up);
    QFETCH(int, red);
    Fixture->StartWith(0x40, 51, 102);
    if (webSafe)
        SwitchWebSafeOn(*Fixture);
    TypeInto(FORM_CONTROL(Form, c1), true, typed);
    // The focus must still be in the editor, or the click below would not show that the stepper
    // itself ends the editing.
    QVERIFY(FORM_CONTROL(Form, c1)->hasFocus());

    FormFixture::Click(FORM_CONTROL(Form, u1),
                       up ? UpperHalf(FORM_CONTROL(Form, u1)) : LowerHalf(FORM_CONTROL(Form, u1)));
    QCOMPARE(Current(), (TColorChannels {red, 51, 102}));
    // The step ended the editing: every editor shows the channel now.
    QCOMPARE(ActiveControl(Form), nullptr);
    QCOMPARE(FORM_CONTROL(Form, c1)->text(), QString::fromStdString(ChannelHex(red)));
    QCOMPARE(FORM_CONTROL(Form, dr)->text(), QString::number(red));
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// The decimal editor being typed in is left before the step reads the hex editor, which the
// exit handler's refresh has just written.
void TestChannelEditors::stepperEndsTheEditingFirst()
{
    // The channel is 44 while 300 is being typed, hence 2C in the hex editor. Leaving limits it to
    // 255 and writes FF, so the step down gives 254; a step taken from the old 2C would give 43.
    TypeInto(FORM_CONTROL(Form, dr), true, QStringLiteral("300"));
    QCOMPARE(FORM_CONTROL(Form, c1)->text(), QStringLiteral("2C"));
    FormFixture::Click(FORM_CONTROL(Form, u1), LowerHalf(FORM_CONTROL(Form, u1)));
    QCOMPARE(Current(), (TColorChannels {254, 0, 0}));
    QCOMPARE(FORM_CONTROL(Form, dr)->text(), QStringLiteral("254"));
    QCOMPARE(FORM_CONTROL(Form, c1)->text(), QStringLiteral("FE"));
}

void TestChannelEditors::heldStepperRepeats()
{
    QTest::mousePress(FORM_CONTROL(Form, u2), Qt::LeftButton, {},
                      UpperHalf(FORM_CONTROL(Form, u2)));
    // Green starts at 0 and a single click adds 1, so reaching 3 proves the repetition. The wait
    // processes events, which lets the stepper repeat while the button is held.
    QTRY_VERIFY_WITH_TIMEOUT(Current().Green >= 3, 5000);
    QTest::mouseRelease(FORM_CONTROL(Form, u2), Qt::LeftButton, {},
                        UpperHalf(FORM_CONTROL(Form, u2)));
    // The value is read after the release because the number of repeats depends on timing.
    // Processing the pending events must then leave it unchanged.
    const int released = Current().Green;
    QCOMPARE(FORM_CONTROL(Form, c2)->text(), QString::fromStdString(ChannelHex(released)));
    QVERIFY(!FORM_CONTROL(Form, u2)->Repeating());
    QCoreApplication::processEvents();
    QCOMPARE(Current().Green, released);
}

void TestChannelEditors::stepperOnNonHexTextReportsTheError()
{
    Fixture->StartWith(10, 20, 30);
    // Pasting is the way to get such text in, since the key filter would drop the letters. The
    // channel reads it as 0 without an error; the stepper is what reports one.
    FormFixture::PasteInto(FORM_CONTROL(Form, c1), QStringLiteral("zz"));
    QCOMPARE(Current(), (TColorChannels {0, 20, 30}));

    FormFixture::Click(FORM_CONTROL(Form, u1), UpperHalf(FORM_CONTROL(Form, u1)));
    // The $ in the message is the hex prefix put before the editor's text for the conversion.
    const QString message = QStringLiteral("'$zz' is not a valid integer value.");
    QCOMPARE(Fixture->Errors.Texts, QStringList {message});
    QCOMPARE(Current(), (TColorChannels {0, 20, 30}));
    // The editing was ended before the failure, and that stays so.
    QCOMPARE(ActiveControl(Form), nullptr);
    QCOMPARE(FORM_CONTROL(Form, c1)->text(), QStringLiteral("zz"));

    // Held, it fails once, when the repetition starts, and does not repeat the failure.
    QTest::mousePress(FORM_CONTROL(Form, u1), Qt::LeftButton, {},
                      LowerHalf(FORM_CONTROL(Form, u1)));
    // The count includes the error of the click above, so 2 means exactly one more from holding
    // the button.
    QTRY_COMPARE_WITH_TIMEOUT(Fixture->Errors.Texts.size(), 2, 5000);
    QVERIFY(!FORM_CONTROL(Form, u1)->Repeating()); // nothing left to fail again
    QTest::mouseRelease(FORM_CONTROL(Form, u1), Qt::LeftButton, {},
                        LowerHalf(FORM_CONTROL(Form, u1)));
    QCOMPARE(Fixture->Errors.Texts, (QStringList {message, message}));
    QCOMPARE(Current(), (TColorChannels {0, 20, 30}));
}

// What the user sees: a critical box titled with the application's name, closed with OK, after
// which nothing is left waiting.
void TestChannelEditors::stepperErrorShowsTheDefaultBox()
{
    // Clearing the hook stops the fixture from collecting the error, so the report takes its
    // default way, the message box.
    SetErrorReportHook({});
    const QString appName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Huevane"));
    FormFixture::PasteInto(FORM_CONTROL(Form, c3), QStringLiteral("1 2"));

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    {
        // The answer has to be in place before the click, because the box is modal and the click
        // does not return until it is closed. The values are copied out for checking after the box
        // is gone.
        TWindowAnswer<QMessageBox> closer([&](QMessageBox &box) {
            title = box.windowTitle();
            text = box.text();
            icon = box.icon();
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        FormFixture::Click(FORM_CONTROL(Form, u3), UpperHalf(FORM_CONTROL(Form, u3)));
    }
    // The name is put back before the comparisons, since a failing one returns from the test at
    // once.
    QCoreApplication::setApplicationName(appName);

    QCOMPARE(title, QStringLiteral("Huevane"));
    QCOMPARE(text, QStringLiteral("'$1 2' is not a valid integer value."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(Current(), (TColorChannels {0, 0, 0}));
}

// The box is rewritten at once as # and six uppercase digits. Digits are taken in pairs from the
// first hex digit on, and a lone digit is a value by itself: "#12345" gives 0x12, 0x34 and 5, that
// is 18, 52, 5. Missing pairs count as 0.
void TestChannelEditors::tripletBox_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColorChannels>("channels");
    QTest::addColumn<QString>("box");
    const TColorChannels orange {255, 128, 0};
    QTest::newRow("code") << false << false << "#FF8000" << orange << "#FF8000";
    QTest::newRow("lowercase, no #") << false << false << "ff8000" << orange << "#FF8000";
    QTest::newRow("blanks and others in front")
        << false << false << " \t x#ff8000" << orange << "#FF8000";
    QTest::newRow("one digit") << false << false << "#F" << TColorChannels {15, 0, 0} << "#0F0000";
    // A typed row can hold just one digit, because the box is completed after the first key and
    // the next one would land behind "#0F0000".
    QTest::newRow("one digit typed")
        << false << true << "F" << TColorChannels {15, 0, 0} << "#0F0000";
    QTest::newRow("five digits") << false << false << "#12345" << TColorChannels {18, 52, 5}
                                 << "#123405";
    QTest::newRow("seventh digit ignored")
        << false << false << "#1234567" << TColorChannels {18, 52, 86} << "#123456";
    // 128 lies between 102 and 153 and goes to the nearer 153, so the box shows 99 for green
    // instead of the pasted 80.
    QTest::newRow("web-safe") << true << false << "#FF8000" << TColorChannels {255, 153, 0}
                              << "#FF9900";
    // The second # ends the reading after the red pair: the digits 456 behind it are not used, and
    // green and blue become 0.
    QTest::newRow("worked example")
        << false << false << "#12#456" << TColorChannels {18, 0, 0} << "#120000";
    QTest::newRow("second digit not hex")
        << false << false << "#1G" << TColorChannels {1, 0, 0} << "#010000";
    // Nothing hex is left: red keeps its value, green and blue become 0.
    QTest::newRow("lone #") << false << false << "#" << TColorChannels {0x40, 0, 0} << "#400000";
    QTest::newRow("empty changes nothing")
        << false << false << "" << TColorChannels {0x40, 0x20, 0x10} << "";
}

void TestChannelEditors::tripletBox()
{
    QFETCH(bool, webSafe);
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(TColorChannels, channels);
    QFETCH(QString, box);
    // The starting color is not made of multiples of 51, so it is set just for the plain rows. The
    // web-safe row replaces the three channels and does not depend on a start.
    if (webSafe)
        SwitchWebSafeOn(*Fixture);
    else
        Fixture->StartWith(0x40, 0x20, 0x10);

    if (typed)
        TypeInto(FORM_CONTROL(Form, efull), true, text);
    else
        FormFixture::PasteInto(FORM_CONTROL(Form, efull), text);
    QCOMPARE(FORM_CONTROL(Form, efull)->text(), box);
    // The caret must follow the rewritten text to its end, or further typing would land inside the
    // code.
    QCOMPARE(FORM_CONTROL(Form, efull)->cursorPosition(), box.size());
    QCOMPARE(Current(), channels);
    // The row with empty text leaves the box blank, so there is no code to compare the button
    // with.
    if (!box.isEmpty())
        QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), box);
    QCOMPARE(FORM_CONTROL(Form, dr)->text(), QString::number(channels.Red));
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// A recovery that lost one character per nested run would nest once per pasted character.
void TestChannelEditors::longPastedTripletEndsWellFormed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColorChannels>("channels");
    // Long enough that nesting once per character would go about 100,000 calls deep and could
    // exhaust the stack. The short rows of the previous table would not show that.
    constexpr int Length = 100'000;
    QTest::newRow("#1G repeated") << QStringLiteral("#1G").repeated(Length / 3)
                                  << TColorChannels {1, 0, 0};
    QTest::newRow("12# then digits")
        << QStringLiteral("12#") + QString(Length, u'4') << TColorChannels {18, 0, 0};
    QTest::newRow("1 then letters")
        << QStringLiteral("1") + QString(Length, u'x') << TColorChannels {1, 0, 0};
    // No hex digit is found anywhere, so red keeps its starting 0x40 as with a lone #.
    QTest::newRow("# only") << QString(Length, u'#') << TColorChannels {0x40, 0, 0};
}

void TestChannelEditors::longPastedTripletEndsWellFormed()
{
    QFETCH(QString, text);
    QFETCH(TColorChannels, channels);
    Fixture->StartWith(0x40, 0x20, 0x10);
    FormFixture::PasteInto(FORM_CONTROL(Form, efull), text);
    QCOMPARE(Current(), channels);
    QCOMPARE(FORM_CONTROL(Form, efull)->text(), ColorCodeText(channels));
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// Typing (with a character the filter drops), leaving and stepping reach the channel of the
// editor used, and only that one.
void TestChannelEditors::eachChannelHasItsEditors_data()
{
    QTest::addColumn<int>("channel");
    QTest::newRow("red") << 0;
    QTest::newRow("green") << 1;
    QTest::newRow("blue") << 2;
}

void TestChannelEditors::eachChannelHasItsEditors()
{
    QFETCH(int, channel);
    // The three arrays list their controls in the order red, green, blue, so one index picks the
    // editors and the stepper of the same channel.
    TSpinEdit *decimal = std::array {FORM_CONTROL(Form, dr), FORM_CONTROL(Form, dg),
                                     FORM_CONTROL(Form, db)}[channel];
    TEdit *hex = std::array {FORM_CONTROL(Form, c1), FORM_CONTROL(Form, c2),
                             FORM_CONTROL(Form, c3)}[channel];
    TSpinButton *stepper = std::array {FORM_CONTROL(Form, u1), FORM_CONTROL(Form, u2),
                                       FORM_CONTROL(Form, u3)}[channel];
    // The three values differ, so a handler that writes to the wrong channel or mixes two up
    // changes the comparison.
    Fixture->StartWith(1, 2, 3);
    // Builds the starting color with just the tested channel replaced, so each comparison also
    // checks that the other two stayed as they were.
    const auto expect = [&](int value) {
        TColorChannels channels {1, 2, 3};
        (channel == 0 ? channels.Red : channel == 1 ? channels.Green : channels.Blue) = value;
        return channels;
    };

    // The x is dropped with one beep, leaving 300, whose low 8 bits are 44. Clicking the triplet
    // box then leaves the editor and limits the value to 255.
    TypeInto(decimal, true, QStringLiteral("3x00"));
    QCOMPARE(Fixture->Beeps, 1);
    QCOMPARE(Current(), expect(44));
    FormFixture::Click(FORM_CONTROL(Form, efull));
    QCOMPARE(decimal->text(), QStringLiteral("255"));
    QCOMPARE(Current(), expect(255));

    // The g is dropped, leaving 7F. One step up gives 0x80 and two down give 0x7E, which is the
    // 126 the decimal editor must show.
    TypeInto(hex, true, QStringLiteral("7gF"));
    QCOMPARE(Current(), expect(0x7F));
    FormFixture::Click(stepper, UpperHalf(stepper));
    QCOMPARE(Current(), expect(0x80));
    FormFixture::Click(stepper, LowerHalf(stepper));
    FormFixture::Click(stepper, LowerHalf(stepper));
    QCOMPARE(Current(), expect(0x7E));
    QCOMPARE(decimal->text(), QStringLiteral("126"));
}

QTEST_MAIN(TestChannelEditors)
#include "tst_channeleditors.moc"
