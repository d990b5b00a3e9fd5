/*
 * Runs a capture with screenshots refused, so that the color has to come from the desktop's own
 * picker. Each data row first gives the form a known color and picture and rests the pointer on a
 * pixel of the pattern. It then starts the capture and sends clicks or Escape until the button
 * reads "&Capture" again, and checks what changed.
 */
#include "CapturePanel.h"
#include "FormParts.h"
#include "StillCaptureWithPortal.h"

#include <QScopeGuard>

void TestStillCaptureWithPortal::desktopPickerFallback_data()
{
    QTest::addColumn<bool>("cancel"); // Escape instead of a click in the desktop's picker
    QTest::newRow("no screenshot, the desktop's picker takes a click") << false;
    QTest::newRow("no screenshot, the desktop's picker is cancelled") << true;
}

void TestStillCaptureWithPortal::desktopPickerFallback()
{
    QFETCH(bool, cancel);
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    // Values to recognize afterwards: #010203 must outlast a cancelled picker, and the filled
    // picture both outcomes.
    fixture.Pick(1, 2, 3);
    FORM_CONTROL(&form, imcap)->PictureToDrawOn().fill(qRgb(9, 8, 7));
    const QPoint device(321, 123);
    QVERIFY(Input.MoveTo(0, device));
    PrepareScreen();
    // A check failing inside PrepareScreen returns only from there.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(RefuseScreenshots(true));
    // Runs also when a check below fails and returns early, so that later tests get their
    // screenshots.
    const auto screenshotsWork = qScopeGuard([&] { RefuseScreenshots(false); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The desktop gave no screenshot"));

    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    QCOMPARE(FORM_CONTROL(&form, btnStart)->text(), "&Freeze");
    AnswerRefusal();
    if (QTest::currentTestFailed())
        return;
    // The desktop's picker takes the input once it is up, which nothing here can see: again,
    // half a second apart, until it answers.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Looked at before sending, as the answer may have come since the last try.
            if (FORM_CONTROL(&form, btnStart)->text() == "&Capture")
                return true;
            const bool sent = cancel ? Input.Type({Escape}) : Input.Click();
            QTest::qWait(500);
            return sent && FORM_CONTROL(&form, btnStart)->text() == "&Capture";
        },
        30000));
    QVERIFY(form.Capture().StillCaptureWindows().empty());
    if (cancel) {
        QCOMPARE(fixture.Errors.Texts,
                 QStringList {"Cannot capture the screen: " + CancelledReason() + '.'});
        QCOMPARE(FORM_CONTROL(&form, btnCc)->text(), "#010203");
    } else {
        QVERIFY(fixture.Errors.Texts.isEmpty());
        QCOMPARE(FORM_CONTROL(&form, btnCc)->text(),
                 QColor(DeviceColor(0, device)).name().toUpper());
    }
    QCOMPARE(FORM_CONTROL(&form, imcap)->Picture().pixel(66, 63),
             qRgb(9, 8, 7)); // the picture stays
}
