/*
 * Reads three widgets through Qt's QAccessible interfaces, within the test's own process, and
 * checks what a client is told about them. Each test builds its own FormFixture, so nothing
 * carries over from one to the next. Roles, names and descriptions are compared as texts, while
 * the editor test also writes through its interface and follows the effect to the color code on
 * btnCc.
 */
#include "CaptureOverlay.h"
#include "FormFixture.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QtTest>

// What the layout and the platform cannot show through the desktop's bus in the accessibility
// test: the capture windows of Wayland, and text a client writes into a decimal editor.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void captureWindowTellsHowToPick();
    void textWrittenByAClientActsAsAPaste();
    void swatchDescribesTheColorItShows();
};

void TestAccessibility::captureWindowTellsHowToPick()
{
    FormFixture fixture;
    QImage still(64, 48, QImage::Format_RGB32);
    still.fill(Qt::gray);
    TCaptureOverlay overlay(QGuiApplication::primaryScreen(), still, 2, QSize(32, 32));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&overlay);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Capture from screen"));
    const QString how = window->text(QAccessible::Description);
    for (const char *word : {"Click", "arrow keys", "Return", "Escape"})
        QVERIFY2(how.contains(QLatin1String(word)), qPrintable(how));
    // The overlay must hang directly under the application's own interface, where a client that
    // walks down from the root finds it as a top-level window.
    QCOMPARE(window->parent(), QAccessible::queryAccessibleInterface(qApp));
}

void TestAccessibility::textWrittenByAClientActsAsAPaste()
{
    FormFixture fixture;
    QVERIFY(fixture.Show());
    QAccessibleInterface *red
        = QAccessible::queryAccessibleInterface(FORM_CONTROL(fixture.Form, dr));
    // The checks run left to right and end the test at the first null, so the calls below can use
    // all three pointers.
    QVERIFY(red && red->editableTextInterface() && red->valueInterface());
    // Replaces the one character at offset 0. Red becomes 200, which is C8 in hexadecimal, with
    // green and blue still zero.
    red->editableTextInterface()->replaceText(0, 1, QStringLiteral("200"));
    QCOMPARE(FORM_CONTROL(fixture.Form, btnCc)->text(), QStringLiteral("#C80000"));
    QCOMPARE(red->valueInterface()->currentValue().toInt(), 200);
    // The end offset is exclusive: characters 1 and 2 of "200" go and "2" stays, so the color
    // follows to 02.
    red->editableTextInterface()->deleteText(1, 3);
    QCOMPARE(red->textInterface()->text(0, red->textInterface()->characterCount()),
             QStringLiteral("2"));
    QCOMPARE(FORM_CONTROL(fixture.Form, btnCc)->text(), QStringLiteral("#020000"));
    QVERIFY(fixture.Errors.Texts.isEmpty());
}

// The pointer's color panel has none until the capture shows one: a panel in a system color says
// nothing.
void TestAccessibility::swatchDescribesTheColorItShows()
{
    FormFixture fixture;
    QAccessibleInterface *swatch
        = QAccessible::queryAccessibleInterface(FORM_CONTROL(fixture.Form, ptmp));
    QVERIFY(swatch);
    QCOMPARE(swatch->role(), QAccessible::Graphic);
    QCOMPARE(swatch->text(QAccessible::Name), QStringLiteral("Color under the pointer"));
    QCOMPARE(swatch->text(QAccessible::Description), QString());
    // Three different bytes, so that a mix-up of red and blue would show in the text.
    FORM_CONTROL(fixture.Form, ptmp)->setColor(RGB(0xFF, 0x80, 0x01));
    QCOMPARE(swatch->text(QAccessible::Description), QStringLiteral("#FF8001"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
