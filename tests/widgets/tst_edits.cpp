#include "ActiveControl.h"
#include "Beep.h"
#include "Edit.h"
#include "ErrorReports.h"
#include "KeyChar.h"
#include "Label.h"
#include "Panel.h"
#include "SpinButton.h"
#include "SpinEdit.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {
// A window with two edits, a spin edit 0..255, a spin button and a panel holding a label, each
// event of which is written to Log in the order it came.
struct TEditWindow
{
    TEditWindow()
    {
        Window.resize(300, 200);
        Edit->setGeometry(10, 10, 100, 22);
        Other->setGeometry(10, 40, 100, 22);
        Spin->setGeometry(10, 70, 60, 22);
        Spin->setMaxValue(255);
        Stepper->setGeometry(150, 10, 15, 18);
        Panel->setGeometry(150, 40, 98, 40);
        Mark->setGeometry(87, 25, 6, 13);
        for (TEdit *edit : {Edit, Other, static_cast<TEdit *>(Spin)}) {
            edit->OnChange = [this](QObject *Sender) { Record(Sender, "change"); };
            edit->OnExit = [this](QObject *Sender) { Record(Sender, "exit"); };
        }
    }

    // True once the window is shown and active.
    [[nodiscard]] bool Show()
    {
        Window.show();
        Window.activateWindow();
        return QTest::qWaitForWindowActive(&Window);
    }

    void Record(QObject *Sender, const char *what)
    {
        Log << QStringLiteral("%1 %2 \"%3\"")
                   .arg(Sender->objectName(), what, static_cast<TEdit *>(Sender)->text());
    }

    // A click on an edit, as the user would move the focus there.
    static void ClickOn(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

    QWidget Window;
    TEdit *Edit = Named(new TEdit(&Window), "Edit");
    TEdit *Other = Named(new TEdit(&Window), "Other");
    TSpinEdit *Spin = Named(new TSpinEdit(&Window), "Spin");
    TSpinButton *Stepper = new TSpinButton(&Window);
    TPanel *Panel = new TPanel(&Window);
    TLabel *Mark = new TLabel(QStringLiteral("v"), Panel);
    QStringList Log;

private:
    template<typename Widget> static Widget *Named(Widget *widget, const char *name)
    {
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
};

enum class TStepAction { UpKey, DownKey, UpArrow, DownArrow };

QPoint UpperHalf(const QWidget *button)
{
    return {button->width() / 2, button->height() / 4};
}

QPoint LowerHalf(const QWidget *button)
{
    return {button->width() / 2, button->height() * 3 / 4};
}
} // namespace

Q_DECLARE_METATYPE(TStepAction)

class TestEdits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programWriteRaisesChangeOnlyForANewText();
    void typingPastingAndDeletingRaiseChange();
    void keyPressSeesTypedCharactersFirst();
    void maxLengthLimitsTypingOnly();
    void selectionAndCaret();
    void exitOnFocusMoveButNotOnDeactivation();
    void activeControlNamesTheNewControlInsideExit_data();
    void activeControlNamesTheNewControlInsideExit();
    void clearingTheActiveControlRunsExitBeforeReturning();

    void spinValueRead_data();
    void spinValueRead();
    void spinValueWrite_data();
    void spinValueWrite();
    void spinKeyFilter_data();
    void spinKeyFilter();
    void spinStepping_data();
    void spinStepping();
    void spinRangeCheckAfterExit_data();
    void spinRangeCheckAfterExit();

    void spinButtonHalves_data();
    void spinButtonHalves();
    void spinButtonRepeatsWhileHeld();
    void spinButtonErrorEndsTheRepetition();

    void panelClick_data();
    void panelClick();

private:
    // Built for each test function in init().
    std::unique_ptr<TEditWindow> Fixture;
    QStringList Beeps;
    std::optional<TErrorReports> Reports;
};

void TestEdits::init()
{
    Beeps.clear();
    SetBeepHook([this] { Beeps << QStringLiteral("beep"); });
    Reports.emplace();
    Fixture = std::make_unique<TEditWindow>();
    QVERIFY(Fixture->Show());
}

void TestEdits::cleanup()
{
    Fixture.reset();
    SetBeepHook({});
    Reports.reset();
}

void TestEdits::programWriteRaisesChangeOnlyForANewText()
{
    QString seenInside;
    bool writing = false;
    bool raisedInsideWrite = false;
    Fixture->Edit->OnChange = [&](QObject *) {
        raisedInsideWrite = writing;
        seenInside = Fixture->Edit->text();
    };
    writing = true;
    Fixture->Edit->setText(QStringLiteral("12"));
    writing = false;
    QVERIFY(raisedInsideWrite);
    QCOMPARE(seenInside, QStringLiteral("12"));

    int changes = 0;
    Fixture->Edit->OnChange = [&](QObject *) { ++changes; };
    Fixture->Edit->setText(QStringLiteral("12"));
    QCOMPARE(changes, 0);
    Fixture->Edit->setText(QString());
    Fixture->Edit->setText(QString());
    QCOMPARE(changes, 1);
}

void TestEdits::typingPastingAndDeletingRaiseChange()
{
    TEditWindow::ClickOn(Fixture->Edit);
    QTest::keyClicks(Fixture->Edit, QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
    Fixture->Edit->paste();
    QTest::keyClick(Fixture->Edit, Qt::Key_Backspace);
    QTest::keyClick(Fixture->Edit, Qt::Key_Home);
    QTest::keyClick(Fixture->Edit, Qt::Key_Delete);
    QCOMPARE(Fixture->Log,
             (QStringList {"Edit change \"a\"", "Edit change \"ab\"", "Edit change \"abxyz\"",
                           "Edit change \"abxy\"", "Edit change \"bxy\""}));
}

// The handler sees typed characters before the edit does and may drop or replace them; keys that
// type nothing (arrows, Delete) do not reach it.
void TestEdits::keyPressSeesTypedCharactersFirst()
{
    QString seen;
    Fixture->Edit->OnKeyPress = [&](QObject *Sender, QChar &Key) {
        QCOMPARE(Sender, Fixture->Edit);
        seen += Key;
        if (Key == u'x')
            Key = QChar();
        else if (Key == u'a')
            Key = u'A';
    };
    TEditWindow::ClickOn(Fixture->Edit);
    QTest::keyClicks(Fixture->Edit, QStringLiteral("axb"));
    QTest::keyClick(Fixture->Edit, Qt::Key_Left);
    QTest::keyClick(Fixture->Edit, Qt::Key_Delete);
    QTest::keyClick(Fixture->Edit, Qt::Key_Backspace);
    QCOMPARE(Fixture->Edit->text(), QString());
    QCOMPARE(seen, QStringLiteral("axb") + QChar(BackspaceChar));
    QCOMPARE(Fixture->Log,
             (QStringList {"Edit change \"A\"", "Edit change \"Ab\"", "Edit change \"A\"",
                           "Edit change \"\""}));
}

void TestEdits::maxLengthLimitsTypingOnly()
{
    QVERIFY(Fixture->Edit->setProperty("MaxLength", 3));
    QCOMPARE(Fixture->Edit->MaxLength(), 3);
    TEditWindow::ClickOn(Fixture->Edit);
    QTest::keyClicks(Fixture->Edit, QStringLiteral("abcde"));
    QCOMPARE(Fixture->Edit->text(), QStringLiteral("abc"));
    // A typed character that replaces a selection keeps within the limit and is taken.
    Fixture->Edit->setSelection(1, 1);
    QTest::keyClick(Fixture->Edit, Qt::Key_X);
    QCOMPARE(Fixture->Edit->text(), QStringLiteral("axc"));
    QTest::keyClick(Fixture->Edit, Qt::Key_Backspace);
    QCOMPARE(Fixture->Edit->text(), QStringLiteral("ac"));

    QGuiApplication::clipboard()->setText(QStringLiteral("12345"));
    Fixture->Edit->paste();
    QCOMPARE(Fixture->Edit->text(), QStringLiteral("a12345c"));
    Fixture->Edit->setText(QStringLiteral("#12345678"));
    QCOMPARE(Fixture->Edit->text(), QStringLiteral("#12345678"));

    // Nor does the edit set a limit of its own on what is pasted or written.
    const QString longText(100'000, u'7');
    Fixture->Edit->setText(longText);
    QCOMPARE(Fixture->Edit->text().size(), longText.size());
    QGuiApplication::clipboard()->setText(longText);
    Fixture->Edit->paste();
    QCOMPARE(Fixture->Edit->text().size(), 2 * longText.size());
}

void TestEdits::selectionAndCaret()
{
    TEdit edit;
    edit.setText(QStringLiteral("abcdef"));
    edit.setSelection(1, 3);
    QCOMPARE(edit.SelLength(), 3);
    edit.setSelStart(2);
    QCOMPARE(edit.cursorPosition(), 2);
    QCOMPARE(edit.SelLength(), 0);
    edit.setSelStart(1000);
    QCOMPARE(edit.cursorPosition(), 6);
}

void TestEdits::exitOnFocusMoveButNotOnDeactivation()
{
    TEditWindow::ClickOn(Fixture->Edit);
    QVERIFY(Fixture->Edit->hasFocus());

    QWidget elsewhere;
    elsewhere.setGeometry(400, 300, 100, 100);
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    Fixture->Window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Fixture->Window));
    QVERIFY(Fixture->Edit->hasFocus());
    QCOMPARE(Fixture->Log, QStringList());

    TEditWindow::ClickOn(Fixture->Other);
    QCOMPARE(Fixture->Log, QStringList {"Edit exit \"\""});
}

void TestEdits::activeControlNamesTheNewControlInsideExit_data()
{
    QTest::addColumn<bool>("byTab");
    QTest::addRow("mouse click") << false;
    QTest::addRow("Tab key") << true;
}

void TestEdits::activeControlNamesTheNewControlInsideExit()
{
    QFETCH(bool, byTab);
    QWidget *activeInExit = nullptr;
    Fixture->Edit->OnExit = [&](QObject *) { activeInExit = ActiveControl(&Fixture->Window); };
    TEditWindow::ClickOn(Fixture->Edit);
    QCOMPARE(ActiveControl(&Fixture->Window), Fixture->Edit);
    if (byTab)
        QTest::keyClick(Fixture->Edit, Qt::Key_Tab);
    else
        TEditWindow::ClickOn(Fixture->Other);
    QCOMPARE(activeInExit, Fixture->Other); // the next in creation order takes the Tab
    QVERIFY(Fixture->Other->hasFocus());
}

void TestEdits::clearingTheActiveControlRunsExitBeforeReturning()
{
    TEditWindow::ClickOn(Fixture->Spin);
    Fixture->Spin->setText(QStringLiteral("300"));
    Fixture->Log.clear();
    QWidget *activeInExit = Fixture->Spin;
    Fixture->Spin->OnExit = [&](QObject *Sender) {
        activeInExit = ActiveControl(&Fixture->Window);
        Fixture->Record(Sender, "exit");
    };
    ClearActiveControl(&Fixture->Window);
    // The spin edit's own range check came after the exit handler, also before the return.
    QCOMPARE(Fixture->Log, (QStringList {"Spin exit \"300\"", "Spin change \"255\""}));
    QCOMPARE(activeInExit, nullptr);
    QCOMPARE(ActiveControl(&Fixture->Window), nullptr);
    ClearActiveControl(&Fixture->Window);
    QCOMPARE(Fixture->Log.size(), 2);
}

void TestEdits::spinValueRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("value");
    QTest::newRow("12") << "12" << 0 << 12;
    QTest::newRow("999, not clamped") << "999" << 0 << 999;
    QTest::newRow("leading zeros") << "007" << 0 << 7;
    QTest::newRow("minus") << "-5" << 0 << -5;
    QTest::newRow("plus") << "+7" << 0 << 7;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("letters") << "abc" << 0 << 0;
    QTest::newRow("digits then letter") << "12a" << 0 << 0;
    QTest::newRow("leading blank") << " 5" << 0 << 0;
    QTest::newRow("trailing blank") << "5 " << 0 << 0;
    QTest::newRow("beyond 32 bits") << "99999999999" << 0 << 0;
    QTest::newRow("32-bit maximum") << "2147483647" << 0 << 2147483647;
    QTest::newRow("no number reads MinValue") << "abc" << 10 << 10;
}

void TestEdits::spinValueRead()
{
    QFETCH(QString, text);
    QFETCH(int, minValue);
    QFETCH(int, value);
    TSpinEdit spin;
    spin.setMinValue(minValue);
    spin.setMaxValue(255);
    spin.setText(text);
    QCOMPARE(spin.Value(), value);
    QCOMPARE(spin.text(), text);
}

void TestEdits::spinValueWrite_data()
{
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("in range") << 255 << 7 << "7";
    QTest::newRow("upper end") << 255 << 255 << "255";
    QTest::newRow("above") << 255 << 300 << "255";
    QTest::newRow("below") << 255 << -5 << "0";
    QTest::newRow("no range when MinValue = MaxValue") << 0 << 300 << "300";
}

void TestEdits::spinValueWrite()
{
    QFETCH(int, maxValue);
    QFETCH(int, value);
    QFETCH(QString, text);
    TSpinEdit spin;
    spin.setMaxValue(maxValue);
    spin.setText(QStringLiteral("007"));
    int changes = 0;
    spin.OnChange = [&](QObject *) { ++changes; };
    spin.setValue(value);
    QCOMPARE(spin.text(), text);
    QCOMPARE(changes, 1);
    spin.setValue(value);
    QCOMPARE(changes, 1);
}

// The spin edit's own filter runs before OnKeyPress: what it rejects beeps and never reaches the
// handler, whatever the handler would do with it.
void TestEdits::spinKeyFilter_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("beeps");
    QTest::newRow("digit") << Qt::Key_5 << "5" << false;
    QTest::newRow("letter") << Qt::Key_A << "a" << true;
    QTest::newRow("blank") << Qt::Key_Space << " " << true;
    QTest::newRow("plus") << Qt::Key_Plus << "+" << false;
    QTest::newRow("minus") << Qt::Key_Minus << "-" << false;
    QTest::newRow("decimal separator") << Qt::Key_Period << QLocale().decimalPoint() << false;
    QTest::newRow("Backspace") << Qt::Key_Backspace << "\b" << false;
    QTest::newRow("Escape") << Qt::Key_Escape << "\x1b" << false;
    QTest::newRow("Enter") << Qt::Key_Return << "\r" << true;
}

void TestEdits::spinKeyFilter()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, typed);
    QFETCH(bool, beeps);
    Fixture->Spin->setText(QString());
    QStringList order;
    SetBeepHook([&] { order << QStringLiteral("beep"); });
    Fixture->Spin->OnKeyPress = [&](QObject *, QChar &Key) {
        order << QStringLiteral("key ") + Key;
        Key = QChar();
    };
    TEditWindow::ClickOn(Fixture->Spin);
    QTest::sendKeyEvent(QTest::Click, Fixture->Spin, key, typed, Qt::NoModifier);
    QCOMPARE(order, beeps ? QStringList {"beep"} : QStringList {"key " + typed});
    QCOMPARE(Fixture->Spin->text(), QString()); // the handler dropped what passed
}

void TestEdits::spinStepping_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("increment");
    QTest::addColumn<TStepAction>("action");
    QTest::addColumn<QString>("result");
    QTest::newRow("Up key") << "10" << 1 << TStepAction::UpKey << "11";
    QTest::newRow("Down key") << "10" << 1 << TStepAction::DownKey << "9";
    QTest::newRow("upper arrow") << "10" << 1 << TStepAction::UpArrow << "11";
    QTest::newRow("lower arrow") << "10" << 1 << TStepAction::DownArrow << "9";
    QTest::newRow("Up key by 51") << "10" << 51 << TStepAction::UpKey << "61";
    QTest::newRow("lower arrow by 51") << "102" << 51 << TStepAction::DownArrow << "51";
    QTest::newRow("Up key at the top") << "255" << 1 << TStepAction::UpKey << "255";
    QTest::newRow("lower arrow at 0") << "0" << 1 << TStepAction::DownArrow << "0";
    QTest::newRow("Up key by 51 near the top") << "240" << 51 << TStepAction::UpKey << "255";
    QTest::newRow("Down key by 51 near 0") << "30" << 51 << TStepAction::DownKey << "0";
    QTest::newRow("down from above the range") << "300" << 1 << TStepAction::DownKey << "255";
    QTest::newRow("up from a text that is no number") << "abc" << 1 << TStepAction::UpArrow << "1";
}

void TestEdits::spinStepping()
{
    QFETCH(QString, start);
    QFETCH(int, increment);
    QFETCH(TStepAction, action);
    QFETCH(QString, result);
    Fixture->Spin->setIncrement(increment);
    Fixture->Spin->setText(start);
    TEditWindow::ClickOn(Fixture->Other);
    Fixture->Log.clear();
    TSpinButton *arrows = Fixture->Spin->Button();
    switch (action) {
    case TStepAction::UpKey:
        TEditWindow::ClickOn(Fixture->Spin);
        QTest::keyClick(Fixture->Spin, Qt::Key_Up);
        break;
    case TStepAction::DownKey:
        TEditWindow::ClickOn(Fixture->Spin);
        QTest::keyClick(Fixture->Spin, Qt::Key_Down);
        break;
    case TStepAction::UpArrow:
        QTest::mouseClick(arrows, Qt::LeftButton, {}, UpperHalf(arrows));
        break;
    case TStepAction::DownArrow:
        QTest::mouseClick(arrows, Qt::LeftButton, {}, LowerHalf(arrows));
        break;
    }
    QCOMPARE(Fixture->Spin->text(), result);
    // The step is one write: a changed text raises one change, an unchanged text none. The
    // arrows take the focus for their spin edit, as a click in it would.
    QStringList expected {"Other exit \"\""};
    if (result != start)
        expected << "Spin change \"" + result + "\"";
    QCOMPARE(Fixture->Log, expected);
    QVERIFY(Fixture->Spin->hasFocus());
}

void TestEdits::spinRangeCheckAfterExit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterExit");
    QTest::newRow("above") << "300"
                           << "255";
    QTest::newRow("below") << "-5"
                           << "0";
    QTest::newRow("in range with leading zeros") << "007"
                                                 << "007";
    QTest::newRow("no number") << "abc"
                               << "abc";
}

void TestEdits::spinRangeCheckAfterExit()
{
    QFETCH(QString, typed);
    QFETCH(QString, afterExit);
    TEditWindow::ClickOn(Fixture->Spin);
    Fixture->Spin->setText(typed);
    Fixture->Log.clear();
    QTest::keyClick(Fixture->Spin, Qt::Key_Tab);
    QVERIFY(!Fixture->Spin->hasFocus());
    QStringList expected {"Spin exit \"" + typed + "\""};
    if (afterExit != typed)
        expected << "Spin change \"" + afterExit + "\"";
    QCOMPARE(Fixture->Log, expected);
}

void TestEdits::spinButtonHalves_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("pressUpper");
    QTest::addColumn<QPoint>("releaseAt"); // (-1, -1): where it was pressed
    QTest::addColumn<QString>("clicks");
    const QPoint same(-1, -1);
    QTest::newRow("upper half") << Qt::LeftButton << true << same << "up";
    QTest::newRow("lower half") << Qt::LeftButton << false << same << "down";
    QTest::newRow("released on the other half") << Qt::LeftButton << true << QPoint(7, 16) << "";
    QTest::newRow("released outside") << Qt::LeftButton << false << QPoint(30, 16) << "";
    QTest::newRow("right button") << Qt::RightButton << true << same << "";
}

void TestEdits::spinButtonHalves()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, pressUpper);
    QFETCH(QPoint, releaseAt);
    QFETCH(QString, clicks);
    QString seen;
    Fixture->Stepper->OnUpClick = [&](QObject *Sender) {
        QCOMPARE(Sender, Fixture->Stepper);
        seen += QStringLiteral("up");
    };
    Fixture->Stepper->OnDownClick = [&](QObject *) { seen += QStringLiteral("down"); };
    TEditWindow::ClickOn(Fixture->Edit);
    const QPoint pressAt = pressUpper ? UpperHalf(Fixture->Stepper) : LowerHalf(Fixture->Stepper);
    QTest::mousePress(Fixture->Stepper, button, {}, pressAt);
    QTest::mouseRelease(Fixture->Stepper, button, {},
                        releaseAt == QPoint(-1, -1) ? pressAt : releaseAt);
    QCOMPARE(seen, clicks);
    // The buttons never take the keyboard focus.
    QVERIFY(Fixture->Edit->hasFocus());
    QCOMPARE(Fixture->Log, QStringList());
}

// Timers may fire late on a busy machine, so only the order of magnitude is checked: nothing
// before about 400 ms, then repeats no closer than about 100 ms.
void TestEdits::spinButtonRepeatsWhileHeld()
{
    QElapsedTimer held;
    QList<qint64> clickTimes;
    Fixture->Stepper->OnDownClick = [&](QObject *) { clickTimes << held.elapsed(); };
    held.start();
    QTest::mousePress(Fixture->Stepper, Qt::LeftButton, {}, LowerHalf(Fixture->Stepper));
    QTRY_VERIFY_WITH_TIMEOUT(clickTimes.size() >= 4, 5000);
    QTest::mouseRelease(Fixture->Stepper, Qt::LeftButton, {}, LowerHalf(Fixture->Stepper));
    QVERIFY(!Fixture->Stepper->Repeating());
    QVERIFY2(clickTimes.front() >= 350, qPrintable(QString::number(clickTimes.front())));
    for (qsizetype i = 1; i + 1 < clickTimes.size(); ++i) // the last came with the release
        QVERIFY2(clickTimes[i] - clickTimes[i - 1] >= 80,
                 qPrintable(QStringLiteral("repeat %1 after %2 ms")
                                .arg(i)
                                .arg(clickTimes[i] - clickTimes[i - 1])));
}

void TestEdits::spinButtonErrorEndsTheRepetition()
{
    int clicks = 0;
    Fixture->Stepper->OnUpClick = [&](QObject *) {
        ++clicks;
        throw std::runtime_error("'$zz' is not a valid integer value");
    };
    QTest::mousePress(Fixture->Stepper, Qt::LeftButton, {}, UpperHalf(Fixture->Stepper));
    QTRY_COMPARE_WITH_TIMEOUT(clicks, 1, 2000);
    QVERIFY(!Fixture->Stepper->Repeating());
    QTest::mouseRelease(Fixture->Stepper, Qt::LeftButton, {}, UpperHalf(Fixture->Stepper));
    QCOMPARE(clicks, 1);
    QCOMPARE(Reports->Texts, QStringList {"'$zz' is not a valid integer value."});

    // The next press starts afresh.
    QTest::mouseClick(Fixture->Stepper, Qt::LeftButton, {}, UpperHalf(Fixture->Stepper));
    QCOMPARE(clicks, 2);
}

void TestEdits::panelClick_data()
{
    QTest::addColumn<bool>("onLabel");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left click") << false << Qt::LeftButton << QPoint(20, 20) << 1;
    QTest::newRow("released outside") << false << Qt::LeftButton << QPoint(120, 20) << 0;
    QTest::newRow("right click") << false << Qt::RightButton << QPoint(20, 20) << 0;
    QTest::newRow("on the label inside") << true << Qt::LeftButton << QPoint(3, 6) << 0;
}

void TestEdits::panelClick()
{
    QFETCH(bool, onLabel);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    int seen = 0;
    Fixture->Panel->OnClick = [&](QObject *Sender) {
        QCOMPARE(Sender, Fixture->Panel);
        ++seen;
    };
    QWidget *target = onLabel ? static_cast<QWidget *>(Fixture->Mark) : Fixture->Panel;
    QTest::mousePress(target, button, {}, onLabel ? QPoint(3, 6) : QPoint(20, 20));
    QTest::mouseRelease(target, button, {}, releaseAt);
    QCOMPARE(seen, clicks);
}

QTEST_MAIN(TestEdits)
#include "tst_edits.moc"
