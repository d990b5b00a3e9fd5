#include "ColorScheme.h"
#include "Contrast.h"
#include "ContrastWindow.h"
#include "FormTest.h"
#include "TextRoles.h"
#include "WindowAnswer.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
QAccessibleInterface *Find(QAccessibleInterface *node, const QString &name)
{
    if (!node)
        return nullptr;
    if (node->text(QAccessible::Name) == name)
        return node;
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface *found = Find(node->child(index), name))
            return found;
    }
    return nullptr;
}

// What a screen reader reads for the readout or control of that name: its description.
QString Read(QWidget *window, const QString &name)
{
    QAccessibleInterface *found = Find(QAccessible::queryAccessibleInterface(window), name);
    return found ? found->text(QAccessible::Description) : QStringLiteral("<no %1>").arg(name);
}

// Presses (or toggles) the control of that name as a screen reader would. A button shows itself
// pressed for a moment first: its click comes from the event loop.
void Press(QWidget *window, const QString &name,
           const QString &action = QAccessibleActionInterface::pressAction())
{
    QAccessibleInterface *found = Find(QAccessible::queryAccessibleInterface(window), name);
    QVERIFY2(found && found->actionInterface()
                 && found->actionInterface()->actionNames().contains(action),
             qPrintable(name));
    found->actionInterface()->doAction(action);
}

const QStringList Levels {"AA normal text", "AAA normal text", "AA large text", "AAA large text",
                          "Non-text"};
} // namespace

class TestContrastWindow : public TFormTest
{
    Q_OBJECT

private slots:
    void fromTheSwatchTextFollowsTheCurrentColor();
    void swapMovesFollowingWithTheColor();
    void listRowAsBackground();
    void keyboard();
    void typedCodes();
    void figuresInTheReadersLanguage_data();
    void figuresInTheReadersLanguage();
    void ownTextMeetsAA_data();
    void ownTextMeetsAA();

private:
    TContrastWindow *OpenFromSwatch();
    void RightClickRow(int row, const QString &entry);
};

// Through the swatch's menu, with the pointer.
TContrastWindow *TestContrastWindow::OpenFromSwatch()
{
    QStringList entries;
    TMenuAnswer answer([&](QMenu &menu) {
        entries = EntriesOf(menu);
        Choose(menu, QStringLiteral("Check contrast\u2026"));
    });
    QWindow *window = Form->windowHandle();
    QTest::mouseClick(window, Qt::RightButton, {},
                      window->mapFromGlobal(FORM_CONTROL(Form, clr)->mapToGlobal(
                          FORM_CONTROL(Form, clr)->rect().center())));
    [&] { QCOMPARE(entries, QStringList {QStringLiteral("Check contrast\u2026")}); }();
    TContrastWindow *contrast = Form->ContrastWindow();
    if (contrast && !QTest::qWaitForWindowExposed(contrast))
        return nullptr;
    return contrast;
}

void TestContrastWindow::RightClickRow(int row, const QString &entry)
{
    TMenuAnswer answer([&](QMenu &menu) { Choose(menu, entry); });
    const QPoint at = FORM_CONTROL(Form, colorlist)
                          ->visualRect(FORM_CONTROL(Form, colorlist)->model()->index(row, 0))
                          .center();
    QWindow *window = Form->windowHandle();
    QTest::mouseClick(
        window, Qt::RightButton, {},
        window->mapFromGlobal(FORM_CONTROL(Form, colorlist)->viewport()->mapToGlobal(at)));
}

// The window reads #767676 on white, AA fails once the current color is #777777, and its
// suggestion, used, goes through the picker to every view of the main window.
void TestContrastWindow::fromTheSwatchTextFollowsTheCurrentColor()
{
    Fixture->StartWith(0x76, 0x76, 0x76);
    TContrastWindow *contrast = OpenFromSwatch();
    QVERIFY(contrast);
    QCOMPARE(contrast->windowTitle(), QStringLiteral("Contrast"));
    // The main window leaves too little room on either side on this screen: the window stays on it.
    QVERIFY(contrast->screen()->availableGeometry().contains(contrast->frameGeometry()));
    QCOMPARE(Read(contrast, "Contrast ratio"), QStringLiteral("4.54:1"));
    QCOMPARE(Read(contrast, "APCA lightness contrast"), QStringLiteral("Lc 71.6"));
    QCOMPARE(Read(contrast, "Text color"), QStringLiteral("#767676"));
    QCOMPARE(Read(contrast, "Background color"), QStringLiteral("#FFFFFF"));
    const QStringList verdicts {"Pass", "Fail", "Pass", "Pass", "Pass"};
    for (int level = 0; level < Levels.size(); ++level)
        QCOMPARE(Read(contrast, Levels[level]), verdicts[level]);
    QCOMPARE(Read(contrast, "Nearest passing color code for AAA normal text"),
             QStringLiteral("#595959"));
    Press(contrast, "Copy");
    QTRY_COMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("#767676 on #FFFFFF: 4.54:1, AA pass, AAA fail, AA large pass, "
                            "AAA large pass, non-text pass; APCA Lc 71.6"));

    Fixture->Pick(0x77, 0x77, 0x77);
    QTRY_COMPARE(Read(contrast, "AA normal text"), QStringLiteral("Fail"));
    QCOMPARE(Read(contrast, "Contrast ratio"), QStringLiteral("4.47:1"));
    QCOMPARE(Read(contrast, "Nearest passing color code for AA normal text"),
             QStringLiteral("#767676"));

    Fixture->Focus(
        FORM_CONTROL(Form, dg)); // an editor of the main window that had the focus follows too
    Press(contrast, "Use #767676 as text color");
    const QString code = QStringLiteral("#767676");
    QTRY_COMPARE(Current(), (TColorChannels {0x76, 0x76, 0x76}));
    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), code);
    QCOMPARE(FORM_CONTROL(Form, efull)->text(), code);
    QCOMPARE(FORM_CONTROL(Form, btnceq)->text(), "=\"" + code + "\"");
    QCOMPARE(FORM_CONTROL(Form, clr)->Color(), RGB(0x76, 0x76, 0x76));
    QCOMPARE(FORM_CONTROL(Form, clrpick)->Color(), RGB(0x76, 0x76, 0x76));
    QCOMPARE(FORM_CONTROL(Form, btnWebc)->text(), QStringLiteral("#666666"));
    for (TSpinEdit *decimal :
         {FORM_CONTROL(Form, dr), FORM_CONTROL(Form, dg), FORM_CONTROL(Form, db)})
        QCOMPARE(decimal->text(), QStringLiteral("118"));
    for (TEdit *hex : {FORM_CONTROL(Form, c1), FORM_CONTROL(Form, c2), FORM_CONTROL(Form, c3)})
        QCOMPARE(hex->text(), QStringLiteral("76"));
    QTRY_COMPARE(Read(contrast, "AA normal text"), QStringLiteral("Pass"));
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// After a swap the background follows the current color and the text keeps white; a suggestion
// for the text then sets the text alone.
void TestContrastWindow::swapMovesFollowingWithTheColor()
{
    Fixture->StartWith(0x76, 0x76, 0x76);
    TContrastWindow *contrast = OpenFromSwatch();
    QVERIFY(contrast);
    Press(contrast, "Swap");
    QTRY_COMPARE(contrast->FollowingSide(), TContrastWindow::Background);
    QTRY_COMPARE(Read(contrast, "Text color"), QStringLiteral("#FFFFFF"));
    QCOMPARE(Read(contrast, "Background color"), QStringLiteral("#767676"));
    QCOMPARE(Read(contrast, "Background color code"), QStringLiteral("follows the current color"));
    QCOMPARE(Read(contrast, "APCA lightness contrast"), QStringLiteral("Lc -77.0"));

    Fixture->Pick(0x22, 0x33, 0x44);
    QTRY_COMPARE(Read(contrast, "Background color"), QStringLiteral("#223344"));
    QCOMPARE(Read(contrast, "Text color"), QStringLiteral("#FFFFFF"));

    Fixture->Pick(0x88, 0x88, 0x88); // white on #888888: 3.54, AA normal fails
    QTRY_COMPARE(Read(contrast, "AA normal text"), QStringLiteral("Fail"));
    const QString suggested = Read(contrast, "Nearest passing color code for AA normal text");
    Press(contrast, "Use " + suggested + " as text color");
    QTRY_COMPARE(Read(contrast, "Text color"), suggested);
    QCOMPARE(Current(), (TColorChannels {0x88, 0x88, 0x88})); // the text does not follow now
    QTRY_COMPARE(Read(contrast, "AA normal text"), QStringLiteral("Pass"));

    // Suggestions for the background, which follows: they go to the current color.
    // The radio button; the swatch and the box are "Background color" and "... code".
    Press(contrast, "Background", QAccessibleActionInterface::toggleAction());
    Fixture->Pick(0x44, 0x44, 0x44); // a dark background under the dark text suggested above
    QTRY_COMPARE(Read(contrast, "AA normal text"), QStringLiteral("Fail"));
    const QString background = Read(contrast, "Nearest passing color code for AA normal text");
    Press(contrast, "Use " + background + " as background color");
    QTRY_COMPARE(FORM_CONTROL(Form, btnCc)->text(), background);
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// A row's menu opens the window on the row's color as background, leaving the current color and
// the selection alone; while the window is open, the menu sets either side.
void TestContrastWindow::listRowAsBackground()
{
    FORM_CONTROL(Form, colorlist)->Assign({"#800000", "no color", "#FFCC00", "#0000ff"});
    Fixture->StartWith(0xFF, 0xFF, 0xFF);
    RightClickRow(2, QStringLiteral("Check contrast\u2026"));
    TContrastWindow *contrast = Form->ContrastWindow();
    QVERIFY(contrast && QTest::qWaitForWindowExposed(contrast));
    QTRY_COMPARE(Read(contrast, "Background color"), QStringLiteral("#FFCC00"));
    QCOMPARE(Read(contrast, "Text color"), QStringLiteral("#FFFFFF"));
    QCOMPARE(Read(contrast, "Contrast ratio"), QStringLiteral("1.51:1"));
    QCOMPARE(FORM_CONTROL(Form, colorlist)->ItemIndex(), -1);
    QCOMPARE(Current(), (TColorChannels {0xFF, 0xFF, 0xFF}));

    RightClickRow(0, QStringLiteral("Use as background"));
    QTRY_COMPARE(Read(contrast, "Background color"), QStringLiteral("#800000"));
    RightClickRow(3, QStringLiteral("Use as text")); // the text follows: the current color moves
    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), QStringLiteral("#0000FF"));
    QTRY_COMPARE(Read(contrast, "Text color"), QStringLiteral("#0000FF"));
    QCOMPARE(Read(contrast, "Background color"), QStringLiteral("#800000"));

    QStringList entries;
    bool enabled = true;
    TMenuAnswer answer([&](QMenu &menu) {
        entries = EntriesOf(menu);
        enabled = menu.actions().constFirst()->isEnabled();
        QTest::keyClick(&menu, Qt::Key_Escape);
    });
    const QPoint at = FORM_CONTROL(Form, colorlist)
                          ->visualRect(FORM_CONTROL(Form, colorlist)->model()->index(1, 0))
                          .center();
    QTest::mouseClick(Form->windowHandle(), Qt::RightButton, {},
                      Form->windowHandle()->mapFromGlobal(
                          FORM_CONTROL(Form, colorlist)->viewport()->mapToGlobal(at)));
    QCOMPARE(entries, (QStringList {"Check contrast\u2026", "Use as background", "Use as text",
                                    "Rename\u2026"}));
    QVERIFY(!enabled); // the row holds no color
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// The shortcut works while an editor holds the focus and leaves its text alone; the window's
// controls are reached with Tab, and Escape closes it.
void TestContrastWindow::keyboard()
{
    Fixture->StartWith(0x12, 0x34, 0x56);
    Fixture->Focus(FORM_CONTROL(Form, efull));
    QTest::keyClick(FORM_CONTROL(Form, efull), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    TContrastWindow *contrast = Form->ContrastWindow();
    QVERIFY(contrast);
    QTRY_COMPARE(QApplication::activeWindow(), contrast);
    QCOMPARE(FORM_CONTROL(Form, efull)->text(), QStringLiteral("#123456"));
    QTRY_COMPARE(Read(contrast, "Text color"), QStringLiteral("#123456"));

    QStringList reached;
    for (int step = 0; step < 20; ++step) {
        if (QWidget *focused = QApplication::focusWidget()) {
            const QString name = focused->accessibleName().isEmpty()
                ? qobject_cast<QAbstractButton *>(focused)
                    ? qobject_cast<QAbstractButton *>(focused)->text().remove('&')
                    : QString()
                : focused->accessibleName();
            if (!reached.contains(name))
                reached << name;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Of the two radio buttons Tab reaches the checked one; the arrow keys choose between them.
    for (const char *control : {"Text color code", "Background color code", "Swap", "Text",
                                "Copy", "Close"})
        QVERIFY2(reached.contains(QLatin1String(control)), qPrintable(reached.join(", ")));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!contrast->isVisible());
    Fixture->Pick(0x00, 0x00, 0x00); // closed, it is not refreshed, yet opens up to date
    Form->ContrastAction()->trigger();
    QTRY_COMPARE(Read(contrast, "Text color"), QStringLiteral("#000000"));
}

// A code typed into a side, or written there by a screen reader, takes effect as the triplet box
// would read it; the box shows the side's code again once left.
void TestContrastWindow::typedCodes()
{
    Fixture->StartWith(0, 0, 0);
    TContrastWindow *contrast = OpenFromSwatch();
    QVERIFY(contrast);
    const auto box = [contrast](const char *name) {
        return qobject_cast<QLineEdit *>(
            Find(QAccessible::queryAccessibleInterface(contrast), name)->object());
    };
    // A box that has the focus but was not typed in shows each new color.
    QLineEdit *text = box("Text color code");
    text->setFocus();
    QTRY_VERIFY(text->hasFocus());
    Fixture->Pick(1, 2, 3);
    QTRY_COMPARE(text->text(), QStringLiteral("#010203"));

    QLineEdit *background = box("Background color code");
    background->setFocus();
    background->selectAll();
    QTest::keyClicks(background, QStringLiteral("#aAbBcC"));
    QTRY_COMPARE(Read(contrast, "Background color"), QStringLiteral("#AABBCC"));
    QCOMPARE(background->text(), QStringLiteral("#aAbBcC"));
    QCOMPARE(Current(), (TColorChannels {1, 2, 3}));
    QTest::keyClick(background, Qt::Key_Tab);
    QCOMPARE(background->text(), QStringLiteral("#AABBCC"));

    QAccessibleInterface *written = QAccessible::queryAccessibleInterface(text);
    QVERIFY(written && written->editableTextInterface());
    written->editableTextInterface()->replaceText(0, 7, QStringLiteral("#335577"));
    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(),
             QStringLiteral("#335577")); // the text follows the current color
    QTRY_COMPARE(Read(contrast, "Text color"), QStringLiteral("#335577"));
    QVERIFY(Fixture->Errors.Texts.isEmpty());

    // The main window closed while a box holds a code being typed: the contrast window, going
    // with it, takes nothing more from the box as the box loses the focus.
    background->setFocus();
    QTRY_VERIFY(background->hasFocus());
    QTest::keyClicks(background, QStringLiteral("#12"));
    QSignalSpy rewritten(background, &QLineEdit::textChanged);
    Form = nullptr;
    Fixture->Form.reset();
    QCOMPARE(rewritten.count(), 0);
}

void TestContrastWindow::figuresInTheReadersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("ratio"); // #FF8000 on white
    QTest::addColumn<QString>("lc");
    QTest::addColumn<QString>("reverseLc"); // white on #888888
    QTest::addColumn<QString>("atLeast"); // the tooltip of the AA level
    QTest::newRow("C") << "C"
                       << "2.51:1"
                       << "Lc 48.7"
                       << "Lc -68.5"
                       << "At least 4.5:1";
    for (const char *locale : {"de_DE", "fr_FR", "es_ES", "it_IT", "pt_BR"})
        QTest::newRow(locale) << locale << "2,51:1"
                              << "Lc 48,7"
                              << "Lc -68,5"
                              << "At least 4,5:1";
}

// The figures a person reads are written as the locale writes numbers; the copied line, for
// tickets and reviews, is the same in every locale.
void TestContrastWindow::figuresInTheReadersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, ratio);
    QFETCH(QString, lc);
    QFETCH(QString, reverseLc);
    QFETCH(QString, atLeast);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    Fixture->StartWith(0xFF, 0x80, 0x00);
    TContrastWindow *contrast = OpenFromSwatch();
    QVERIFY(contrast);
    QCOMPARE(Read(contrast, "Contrast ratio"), ratio);
    QCOMPARE(Read(contrast, "APCA lightness contrast"), lc);
    const QList<QLabel *> labels = contrast->findChildren<QLabel *>();
    const auto caption = std::find_if(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->text() == QStringLiteral("AA normal text:");
    });
    QVERIFY(caption != labels.end());
    QCOMPARE((*caption)->toolTip(), atLeast);
    Press(contrast, "Copy");
    QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("#FF8000 on #FFFFFF: 2.51:1, AA fail, AAA fail, AA large fail, "
                                "AAA large fail, non-text fail; APCA Lc 48.7"));

    Press(contrast, "Swap");
    Fixture->Pick(0x88, 0x88, 0x88);
    QTRY_COMPARE(Read(contrast, "APCA lightness contrast"), reverseLc);
    Press(contrast, "Copy");
    QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("#FFFFFF on #888888: 3.54:1, AA fail, AAA fail, AA large pass, "
                                "AAA large fail, non-text pass; APCA Lc -68.5"));
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

void TestContrastWindow::ownTextMeetsAA_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark, as where the desktop prefers dark") << true;
}

// Every caption, readout and button of the window reads at least 4.5:1 on what it sits on, in
// both schemes.
void TestContrastWindow::ownTextMeetsAA()
{
    QFETCH(bool, dark);
    UseDarkPalette(dark);
    const auto light = qScopeGuard([] { UseDarkPalette(false); });
    TContrastWindow *contrast = OpenFromSwatch();
    QVERIFY(contrast);
    QTRY_COMPARE(contrast->palette() == DarkPalette(), dark);
    const auto channels = [](const QColor &color) {
        return TColorChannels {color.red(), color.green(), color.blue()};
    };
    int checked = 0;
    for (QWidget *widget : contrast->findChildren<QWidget *>()) {
        const auto roles = TextRoles(widget);
        if (!roles)
            continue;
        const QPalette &palette = widget->palette();
        const double ratio = ContrastRatio(channels(palette.color(roles->first)),
                                           channels(palette.color(roles->second)));
        QVERIFY2(ratio >= 4.5, qPrintable(widget->metaObject()->className() + QStringLiteral(" ")
                                          + widget->accessibleName()));
        ++checked;
    }
    QVERIFY(checked > 0);
}

QTEST_MAIN(TestContrastWindow)
#include "tst_contrastwindow.moc"
