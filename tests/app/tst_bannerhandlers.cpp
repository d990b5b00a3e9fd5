#include "BannerOffsets.h"
#include "FormFixture.h"

#include <QDesktopServices>

// The banner in the window: its timer, the step counter in the box's Tag, the rows shown, the
// link opened by a click.
class TestBannerHandlers : public QObject
{
    Q_OBJECT

public slots:
    void recordUrl(const QUrl &url) { Opened << url; }

private slots:
    void timerRunsFromTheStart();
    void stepsWrapAfterTheLastEntry();
    void boxShowsTheRowsOfTheStep();
    void clickOpensTheLinkOnce();
    void restsWhileTheWindowIsNotExposed();
    void boxShowsTheWindowColorBeforeTheFirstStep();

private:
    QList<QUrl> Opened;
};

void TestBannerHandlers::timerRunsFromTheStart()
{
    TfrmColors form;
    QVERIFY(form.t->isActive());
    QCOMPARE(form.t->interval(), 12);
    QCOMPARE(form.t->timerType(), Qt::PreciseTimer);
    QCOMPARE(form.p->Tag, 0);
    QVERIFY(!form.tcap->isActive());
    QCOMPARE(form.tcap->interval(), 250);
    QTRY_VERIFY(form.p->Tag > 0);
}

void TestBannerHandlers::stepsWrapAfterTheLastEntry()
{
    TfrmColors form;
    form.t->stop();
    form.tTimer2(form.t);
    QCOMPARE(form.p->Tag, 1);
    for (int step = 2; step <= BannerStepCount; ++step)
        form.tTimer2(form.t);
    QCOMPARE(form.p->Tag, BannerStepCount);
    form.tTimer2(form.t);
    QCOMPARE(form.p->Tag, 1);
}

void TestBannerHandlers::boxShowsTheRowsOfTheStep()
{
    FormFixture fixture;
    QVERIFY(fixture.Ready);
    TfrmColors &form = *fixture.Form;
    form.t->stop();
    const QImage picture = QImage(QStringLiteral(":/HEHE")).convertToFormat(QImage::Format_RGB32);
    for (int step : {1, 27, 343}) {
        form.p->Tag = step - 1;
        form.tTimer2(form.t);
        const QImage shown = form.p->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int row = BannerOffset(step);
        QCOMPARE(shown.size(), QSize(150, 150));
        QCOMPARE(shown, picture.copy(0, row, 150, 150));
    }
}

void TestBannerHandlers::clickOpensTheLinkOnce()
{
    const QUrl link(QStringLiteral(HUEVANE_BANNER_LINK));
    QDesktopServices::setUrlHandler(link.scheme(), this, "recordUrl");
    FormFixture fixture;
    QVERIFY(fixture.Ready);
    QTest::mouseClick(fixture.Form->p, Qt::LeftButton, {}, QPoint(75, 75));
    QCOMPARE(Opened, QList<QUrl> {link});
    QDesktopServices::unsetUrlHandler(link.scheme());
}

// Nobody sees the banner of a window that is not exposed: its timer rests and the banner goes on
// from the same step once the window is exposed again. A timer stopped on purpose stays stopped.
void TestBannerHandlers::restsWhileTheWindowIsNotExposed()
{
    FormFixture fixture;
    QVERIFY(fixture.Ready);
    TfrmColors &form = *fixture.Form;
    QTRY_VERIFY(form.p->Tag > 0);
    form.hide();
    QTRY_VERIFY(!form.t->isActive());
    const int step = form.p->Tag;
    QTest::qWait(50);
    QCOMPARE(form.p->Tag, step);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.t->isActive());
    QTRY_VERIFY(form.p->Tag != step);

    form.t->stop();
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.t->isActive());
}

// The box paints all of itself, so before the first step it shows the window's color.
void TestBannerHandlers::boxShowsTheWindowColorBeforeTheFirstStep()
{
    TfrmColors form;
    form.t->stop();
    const QImage shown = form.p->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(form.palette().color(QPalette::Window));
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestBannerHandlers)
#include "tst_bannerhandlers.moc"
