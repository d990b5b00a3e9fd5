#include "CapturePanel.h"
#include "StillCaptureTest.h"

#include "CaptureOverlay.h"
#include "FormParts.h"
#include "ProgramRun.h"

#include <algorithm>

// Under Wayland an activation may take effect late and end the full-screen windows shown after
// it: the window is only shown there.
bool TestStillCapture::Show(FormFixture &fixture)
{
    if (!InWaylandSession())
        return fixture.Show();
    fixture.Form->show();
    return QTest::qWaitForWindowExposed(fixture.Form.get())
        && QTest::qWaitFor([&] { return !FORM_CONTROL(fixture.Form, btnCc)->text().isEmpty(); });
}

bool TestStillCapture::StillShown(TfrmColors &form) const
{
    const auto &windows = form.Capture().StillCaptureWindows();
    return int(windows.size()) == QGuiApplication::screens().size()
        && std::all_of(windows.begin(), windows.end(),
                       [](const TCaptureOverlay *window) { return window->isExposed(); });
}

bool TestStillCapture::PointerOnStill(const TfrmColors &form)
{
    const auto &windows = form.Capture().StillCaptureWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const TCaptureOverlay *window) { return window->PointerCame(); });
}

bool TestStillCapture::BringPointer(const TfrmColors &form, int monitor, const QPoint &device)
{
    return MoveUntil(monitor, device, [&] { return PointerOnStill(form); });
}

bool TestStillCapture::BringPointer(TProgramRun &program, int monitor, const QPoint &device)
{
    return MoveUntil(monitor, device, [&] { return program.PointerCame(0); });
}

bool TestStillCapture::MoveUntil(int monitor, const QPoint &device,
                                 const std::function<bool()> &came)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (!Input.MoveTo(monitor, device + QPoint(1, 1)) || !Input.MoveTo(monitor, device))
            return false;
        if (QTest::qWaitFor(came, 2000))
            return true;
    }
    return false;
}

bool TestStillCapture::KeysOnStill(const TfrmColors &form)
{
    const auto &windows = form.Capture().StillCaptureWindows();
    return std::find(windows.begin(), windows.end(), QGuiApplication::focusWindow())
        != windows.end();
}

TCaptureOverlay *TestStillCapture::StillOn(const TfrmColors &form, int monitor)
{
    const auto &windows = form.Capture().StillCaptureWindows();
    const auto on
        = std::find_if(windows.begin(), windows.end(), [&](const TCaptureOverlay *window) {
              return window->screen() == Monitors()[monitor].Screen;
          });
    return on == windows.end() ? nullptr : *on;
}

// The desktop delivers the motions in the order they were made: once the window has seen the
// pointer on a pixel it was never moved to before, every earlier motion has come, and once it then
// sees the pointer back on the target, so has the last.
bool TestStillCapture::SettlePointer(const TfrmColors &form, int monitor, const QPoint &device)
{
    const TCaptureOverlay *on = StillOn(form, monitor);
    if (!on)
        return false;
    const TCaptureOverlay &window = *on;
    const QPoint aside = device + QPoint(16, 16); // even, as the pointer rests at scale 2 too
    const auto pickOn = [&](const QPoint &pixel) {
        return QTest::qWaitFor([&] { return window.PickPoint() == pixel; }, 10000);
    };
    return Input.MoveTo(monitor, aside) && pickOn(aside) && Input.MoveTo(monitor, device)
        && pickOn(device);
}

void TestStillCapture::pickOnEveryMonitor_data()
{
    QTest::addColumn<int>("monitor"); // from the left
    QTest::addColumn<QPoint>("device"); // on that monitor
    QTest::addColumn<QPoint>("keys"); // arrow key presses, right and down, before Return
    QTest::addColumn<int>("zoom");
    for (int monitor = 0; monitor < QGuiApplication::screens().size(); ++monitor) {
        QTest::addRow("monitor %d, click, zoom 8", monitor)
            << monitor << QPoint(102, 58) << QPoint() << 8;
        QTest::addRow("monitor %d, click at an odd pixel, zoom 1", monitor)
            << monitor << QPoint(333, 211) << QPoint() << 1;
        QTest::addRow("monitor %d, keys", monitor) << monitor << QPoint(200, 150) << QPoint(3, 1)
                                                   << 8;
    }
}

// The color of the device pixel picked, and the main window's picture around it, as at the zoom.
void TestStillCapture::pickOnEveryMonitor()
{
    QFETCH(int, monitor);
    QFETCH(QPoint, device);
    QFETCH(QPoint, keys);
    QFETCH(int, zoom);
    if (!PointerReaches(monitor, device))
        QSKIP("the pointer cannot rest on this pixel here; the keys reach it");
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    FORM_CONTROL(&form, czoom)->setCurrentIndex(zoom - 1);
    // Resting on the target while the still is taken, as a user who points and presses Alt+C:
    // no pointer drawn into the still may hide it.
    QVERIFY(Input.MoveTo(monitor, device));
    PrepareScreen();
    if (QTest::currentTestFailed())
        return;

    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    QCOMPARE(FORM_CONTROL(&form, btnStart)->text(), "&Freeze");
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QCOMPARE(form.Capture().StillCaptureWindows().front()->title(), "Capture from screen");
    CheckScreenshotRemoved();

    QVERIFY(BringPointer(form, monitor, device));
    // The magnifier follows the pointer and the main window's picture with it.
    QTRY_COMPARE(FORM_CONTROL(&form, imcap)->Picture().pixel(66, 63), DeviceColor(monitor, device));
    const QPoint picked = device + keys;
    if (keys.isNull()) {
        QVERIFY(Input.Click());
    } else {
        QTRY_VERIFY(KeysOnStill(form));
        QVERIFY(SettlePointer(form, monitor, device));
        QList<TKey> presses;
        presses.insert(0, keys.x(), Right);
        presses.insert(presses.size(), keys.y(), Down);
        QVERIFY(Input.Type(presses << Return));
    }
    const QRgb expected = DeviceColor(monitor, picked);
    QTRY_COMPARE(FORM_CONTROL(&form, btnCc)->text(), QColor(expected).name().toUpper());
    QVERIFY(form.Capture().StillCaptureWindows().empty());
    QCOMPARE(FORM_CONTROL(&form, btnStart)->text(), "&Capture");
    QCOMPARE(FORM_CONTROL(&form, imcap)->Tag, 2);
    const QImage &picture = FORM_CONTROL(&form, imcap)->Picture();
    QCOMPARE(picture.pixel(66, 63), expected);
    const int half = zoom == 8 ? 8 : 66;
    QCOMPARE(picture.pixel(0, 0), DeviceColor(monitor, picked - QPoint(half, zoom == 8 ? 8 : 63)));
}

void TestStillCapture::escapeTakesNothing()
{
    FormFixture fixture;
    QVERIFY(Show(fixture));
    TfrmColors &form = *fixture.Form;
    fixture.Pick(1, 2, 3);
    PrepareScreen();
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QVERIFY(BringPointer(form, 0, QPoint(300, 300)));
    QTRY_VERIFY(FORM_CONTROL(&form, imcap)->HasPicture());
    QTRY_VERIFY(KeysOnStill(form));
    QVERIFY(Input.Type({Escape}));
    QTRY_VERIFY(form.Capture().StillCaptureWindows().empty());
    QCOMPARE(FORM_CONTROL(&form, btnStart)->text(), "&Capture");
    QCOMPARE(FORM_CONTROL(&form, btnCc)->text(), "#010203");
    QVERIFY(fixture.Errors.Texts.isEmpty());
}

namespace {
// A device pixel on the last monitor, where the pointer rests also on KWin's scale-2 output.
const QPoint PickedPixel(334, 212);
} // namespace

// Started with --capture, the window waits for the capture over stills to be done with, so that
// it hides nothing the stills show, and comes with the color picked.
void TestStillCapture::captureAtStart()
{
    FormFixture fixture;
    TfrmColors &form = *fixture.Form;
    const int last = int(Monitors().size()) - 1;
    QVERIFY(Input.MoveTo(last, PickedPixel));
    PrepareScreen();
    if (QTest::currentTestFailed())
        return;
    form.ShowCapturing();
    QCOMPARE(FORM_CONTROL(&form, btnStart)->text(), "&Freeze");
    QTRY_VERIFY_WITH_TIMEOUT(StillShown(form), 30000);
    QVERIFY(!form.isVisible());
    QVERIFY(BringPointer(form, last, PickedPixel));
    QVERIFY(Input.Click());
    QTRY_COMPARE(FORM_CONTROL(&form, btnCc)->text(),
                 QColor(DeviceColor(last, PickedPixel)).name().toUpper());
    QVERIFY(form.isVisible());
    QVERIFY(form.Capture().StillCaptureWindows().empty());
    QVERIFY(fixture.Errors.Texts.isEmpty());
}

// The program started with --pick, without its window: the same capture windows, and the code of
// the pixel clicked on standard output.
void TestStillCapture::pickFromCommandLine()
{
    const int last = int(Monitors().size()) - 1;
    QVERIFY(Input.MoveTo(last, PickedPixel));
    PrepareScreen();
    if (QTest::currentTestFailed())
        return;
    TProgramRun program({"--pick"});
    QVERIFY2(program.CaptureShown(), program.Errors.constData());
    QCOMPARE(program.WayTaken(), ExpectedWay());
    ClearScreen(); // the windows show the stills, whatever the desktop stacks above them
    QVERIFY2(BringPointer(program, last, PickedPixel), program.Errors.constData());
    QVERIFY(Input.Click());
    QVERIFY(program.Ended());
    QCOMPARE(program.Status, 0);
    QCOMPARE(QString::fromUtf8(program.Output),
             QColor(DeviceColor(last, PickedPixel)).name().toUpper() + '\n');
}
