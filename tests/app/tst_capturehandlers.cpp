#include "../controls/PaintCounter.h"
#include "FormFixture.h"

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

class TestCaptureHandlers : public QObject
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
    FormFixture fixture;
    QVERIFY(fixture.Ready);
    TfrmColors &form = *fixture.Form;
    QCOMPARE(form.imcap->Tag, 1);
    QTest::mouseMove(form.imcap, QPoint(30, 30));
    QCOMPARE(form.ptmp->Color(), clBtnFace);
    QVERIFY(form.imcap->cursor().shape() != Qt::PointingHandCursor);

    QTest::mouseClick(form.imcap, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(form.btnCc->text(), "#FFFFFF");
}

void TestCaptureHandlers::liveCopyFreezeHoverAndPick()
{
    FormFixture fixture;
    QVERIFY(fixture.Ready);
    TfrmColors &form = *fixture.Form;
    form.czoom->setCurrentIndex(7); // zoom 8: the pointer's pixel fills the middle
    QCursor::setPos(SolidGeometry.center());

    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QCOMPARE(form.btnStart->text(), "&Freeze");
    QVERIFY(form.tcap->isActive());
    QTRY_COMPARE(PictureColor(*form.imcap, 66, 63), Blue);
    QCOMPARE(PictureColor(*form.imcap, 0, 0), Blue);

    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QCOMPARE(form.btnStart->text(), "&Capture");
    QVERIFY(!form.tcap->isActive());
    QCOMPARE(form.imcap->Tag, 2);

    // The preview only reads the picture: a series of moves repaints nothing of the image.
    QTest::qWait(100); // the last tick's repaint
    TPaintCounter paints(form.imcap);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(form.imcap, QPoint(step * 4, step * 5));
    QTest::qWait(100);
    QCOMPARE(paints.Paints, 0);
    QCOMPARE(form.ptmp->Color(), Blue);
    QCOMPARE(form.imcap->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(form.btnCc->text(), "#000000"); // previewing picks nothing
    QCursor::setPos(SolidGeometry.center());
    form.tcapTimer(form.tcap); // a tick draws, and that is shown
    QTRY_COMPARE(paints.Paints, 1);

    QTest::mouseClick(form.imcap, Qt::RightButton, {}, QPoint(40, 50));
    QCOMPARE(Current(), (TColorChannels {0x33, 0x66, 0xCC}));
    QCOMPARE(form.btnCc->text(), "#3366CC");
}

// While the pointer is over the main window a tick copies nothing; once it leaves, copying goes on.
void TestCaptureHandlers::pointerOverTheWindowHoldsThePicture()
{
    FormFixture fixture;
    QVERIFY(fixture.Ready);
    TfrmColors &form = *fixture.Form;
    Solid->Fill(Blue);
    QCursor::setPos(SolidGeometry.center());
    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    QTRY_COMPARE(PictureColor(*form.imcap, 66, 63), Blue);
    form.tcap->stop(); // ticks are run by hand from here

    QCursor::setPos(form.mapToGlobal(QPoint(300, 10)));
    Solid->Fill(Gold);
    QTRY_COMPARE(Solid->grab().toImage().pixelColor(5, 5), ResolveColor(Gold, Solid->palette()));
    form.tcapTimer(form.tcap);
    QCOMPARE(PictureColor(*form.imcap, 66, 63), Blue);

    QCursor::setPos(SolidGeometry.center());
    QTRY_VERIFY((form.tcapTimer(form.tcap), PictureColor(*form.imcap, 66, 63) == Gold));
}

QTEST_MAIN(TestCaptureHandlers)
#include "tst_capturehandlers.moc"
