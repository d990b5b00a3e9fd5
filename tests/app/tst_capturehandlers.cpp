#include "CapturePanel.h"
#include "FormTest.h"
#include "PaintCounter.h"

#include <QPainter>

// The capture in the window, on a real X server: the live copy, the freeze, the hover preview and
// the pick, against a window of a known color placed beside the main window.
namespace {
constexpr QRect SolidGeometry(700, 500, 100, 100); // below and right of the main window
constexpr TColor Blue = 0xCC6633; // #3366CC
constexpr TColor Gold = 0x00CCFF; // #FFCC00

class TSolid : public QWidget
{
public:
    TSolid()
    {
        setWindowFlag(Qt::FramelessWindowHint);
        setGeometry(SolidGeometry);
    }
    void Fill(TColor color)
    {
        FColor = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), ResolveColor(FColor, palette()));
    }

private:
    TColor FColor = Blue;
};

TColor PictureColor(TImage &image, int x, int y)
{
    return FromQColor(image.Picture().pixelColor(x, y));
}
} // namespace

class TestCaptureHandlers : public TFormTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void beforeAnyCaptureClickTakesWhiteAndHoverDoesNothing();
    void liveCopyFreezeHoverAndPick();
    void pointerOverTheWindowHoldsThePicture();
    void cleanupTestCase();

private:
    TSolid *Solid = nullptr;
};

void TestCaptureHandlers::initTestCase()
{
    Solid = new TSolid;
    Solid->show();
    QVERIFY(QTest::qWaitForWindowExposed(Solid));
}

void TestCaptureHandlers::cleanupTestCase()
{
    delete Solid;
}

void TestCaptureHandlers::beforeAnyCaptureClickTakesWhiteAndHoverDoesNothing()
{
    QCOMPARE(FORM_CONTROL(Form, imcap)->Tag, 1);
    QTest::mouseMove(FORM_CONTROL(Form, imcap), QPoint(30, 30));
    QCOMPARE(FORM_CONTROL(Form, ptmp)->Color(), clBtnFace);
    QVERIFY(FORM_CONTROL(Form, imcap)->cursor().shape() != Qt::PointingHandCursor);

    QTest::mouseClick(FORM_CONTROL(Form, imcap), Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), "#FFFFFF");
}

void TestCaptureHandlers::liveCopyFreezeHoverAndPick()
{
    FORM_CONTROL(Form, czoom)->setCurrentIndex(7); // zoom 8: the pointer's pixel fills the middle
    QCursor::setPos(SolidGeometry.center());

    QTest::mouseClick(FORM_CONTROL(Form, btnStart), Qt::LeftButton);
    QCOMPARE(FORM_CONTROL(Form, btnStart)->text(), "&Freeze");
    QVERIFY(FormPart<QTimer>(*Form, "tcap")->isActive());
    QTRY_COMPARE(PictureColor(*FORM_CONTROL(Form, imcap), 66, 63), Blue);
    QCOMPARE(PictureColor(*FORM_CONTROL(Form, imcap), 0, 0), Blue);

    QTest::mouseClick(FORM_CONTROL(Form, btnStart), Qt::LeftButton);
    QCOMPARE(FORM_CONTROL(Form, btnStart)->text(), "&Capture");
    QVERIFY(!FormPart<QTimer>(*Form, "tcap")->isActive());
    QCOMPARE(FORM_CONTROL(Form, imcap)->Tag, 2);

    // The preview only reads the picture: a series of moves repaints nothing of the image. A
    // repaint paints every update of the window pending at once: the last tick's before counting,
    // and any the moves asked for with the swatch's after them.
    FORM_CONTROL(Form, imcap)->repaint();
    TPaintCounter paints(FORM_CONTROL(Form, imcap));
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(FORM_CONTROL(Form, imcap), QPoint(step * 4, step * 5));
    FORM_CONTROL(Form, ptmp)->repaint();
    QCOMPARE(paints.Paints, 0);
    QCOMPARE(FORM_CONTROL(Form, ptmp)->Color(), Blue);
    QCOMPARE(FORM_CONTROL(Form, imcap)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), "#000000"); // previewing picks nothing
    QCursor::setPos(SolidGeometry.center());
    Form->Capture().tcapTimer(FormPart<QTimer>(*Form, "tcap")); // a tick draws, and that is shown
    QTRY_COMPARE(paints.Paints, 1);

    QTest::mouseClick(FORM_CONTROL(Form, imcap), Qt::RightButton, {}, QPoint(40, 50));
    QCOMPARE(Current(), (TColorChannels {0x33, 0x66, 0xCC}));
    QCOMPARE(FORM_CONTROL(Form, btnCc)->text(), "#3366CC");
}

// While the pointer is over the main window a tick copies nothing; once it leaves, copying goes on.
void TestCaptureHandlers::pointerOverTheWindowHoldsThePicture()
{
    Solid->Fill(Blue);
    QCursor::setPos(SolidGeometry.center());
    QTest::mouseClick(FORM_CONTROL(Form, btnStart), Qt::LeftButton);
    QTRY_COMPARE(PictureColor(*FORM_CONTROL(Form, imcap), 66, 63), Blue);
    FormPart<QTimer>(*Form, "tcap")->stop(); // ticks are run by hand from here

    QCursor::setPos(Form->mapToGlobal(QPoint(300, 10)));
    Solid->Fill(Gold);
    QTRY_COMPARE(Solid->grab().toImage().pixelColor(5, 5), ResolveColor(Gold, Solid->palette()));
    Form->Capture().tcapTimer(FormPart<QTimer>(*Form, "tcap"));
    QCOMPARE(PictureColor(*FORM_CONTROL(Form, imcap), 66, 63), Blue);

    QCursor::setPos(SolidGeometry.center());
    QTRY_VERIFY((Form->Capture().tcapTimer(FormPart<QTimer>(*Form, "tcap")),
                 PictureColor(*FORM_CONTROL(Form, imcap), 66, 63) == Gold));
}

QTEST_MAIN(TestCaptureHandlers)
#include "PaintCounter.h"
#include "tst_capturehandlers.moc"
