#include "BannerOffsets.h"
#include "FormTest.h"

#include <QDesktopServices>

// The banner in the window: its timer, the step counter in the box's Tag, the rows shown, the
// link opened by a click.
class TestBannerHandlers : public TFormTest
{
    Q_OBJECT

public slots:
    void recordUrl(const QUrl &url) { Opened << url; }

private slots:
    void boxShowsTheRowsOfTheStep();
    void clickOpensTheLinkOnce();
    void restsWhileTheWindowIsNotExposed();

private:
    QList<QUrl> Opened;
};

void TestBannerHandlers::boxShowsTheRowsOfTheStep()
{
    Form->t->stop();
    const QImage picture = QImage(QStringLiteral(":/HEHE")).convertToFormat(QImage::Format_RGB32);
    for (int step : {1, 27, 343}) {
        Form->p->Tag = step - 1;
        Form->tTimer2(Form->t);
        const QImage shown = Form->p->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int row = BannerOffset(step);
        QCOMPARE(shown.size(), QSize(150, 150));
        QCOMPARE(shown, picture.copy(0, row, 150, 150));
    }
}

void TestBannerHandlers::clickOpensTheLinkOnce()
{
    const QUrl link(QStringLiteral(HUEVANE_BANNER_LINK));
    QDesktopServices::setUrlHandler(link.scheme(), this, "recordUrl");
    QTest::mouseClick(Form->p, Qt::LeftButton, {}, QPoint(75, 75));
    QCOMPARE(Opened, QList<QUrl> {link});
    QDesktopServices::unsetUrlHandler(link.scheme());
}

// Nobody sees the banner of a window that is not exposed: its timer rests and the banner goes on
// from the same step once the window is exposed again. A timer stopped on purpose stays stopped.
void TestBannerHandlers::restsWhileTheWindowIsNotExposed()
{
    QTRY_VERIFY(Form->p->Tag > 0);
    Form->hide();
    QTRY_VERIFY(!Form->t->isActive());
    const int step = Form->p->Tag;
    QTest::qWait(50);
    QCOMPARE(Form->p->Tag, step);

    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form));
    QVERIFY(Form->t->isActive());
    QTRY_VERIFY(Form->p->Tag != step);

    Form->t->stop();
    Form->hide();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form));
    QVERIFY(!Form->t->isActive());
}

QTEST_MAIN(TestBannerHandlers)
#include "tst_bannerhandlers.moc"
