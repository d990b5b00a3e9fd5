#include "ErrorReports.h"
#include "PaintBox.h"

#include <QPainter>
#include <QtTest>

#include <stdexcept>

// The box on a parent with a background of its own, so that what the box leaves unpainted shows.
class TPaintBoxFixture
{
public:
    TPaintBoxFixture()
    {
        Parent.resize(300, 300);
        Parent.setAutoFillBackground(true);
        QPalette palette = Parent.palette();
        palette.setColor(QPalette::Window, Background);
        Parent.setPalette(palette);
        Box.setGeometry(50, 50, 150, 150);
    }

    QColor PixelInBox() { return Parent.grab().toImage().pixelColor(120, 120); }

    static constexpr QColor Background = QColor(0, 128, 0);
    QWidget Parent;
    TPaintBox Box {&Parent};
};

class TestPaintBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void paintsThroughOnPaint();
    void showsTheBackgroundWithoutOnPaint();
    void paintErrorIsReportedAfterThePaint();
    void click_data();
    void click();
    void clickErrorIsReported();
    void tagIsAProperty();

private:
    std::optional<TErrorReports> Reports;
};

void TestPaintBox::init()
{
    Reports.emplace();
}

void TestPaintBox::cleanup()
{
    Reports.reset();
}

void TestPaintBox::paintsThroughOnPaint()
{
    TPaintBoxFixture fixture;
    QObject *sender = nullptr;
    QRect window;
    fixture.Box.OnPaint = [&](QObject *Sender, QPainter &Canvas) {
        sender = Sender;
        window = Canvas.window();
        Canvas.fillRect(10, 10, 100, 100, Qt::red);
    };
    QCOMPARE(fixture.PixelInBox(), QColor(Qt::red));
    QCOMPARE(sender, &fixture.Box);
    QCOMPARE(window, QRect(0, 0, 150, 150));
    QCOMPARE(fixture.Parent.grab().toImage().pixelColor(55, 55), TPaintBoxFixture::Background);
}

void TestPaintBox::showsTheBackgroundWithoutOnPaint()
{
    TPaintBoxFixture fixture;
    QCOMPARE(fixture.PixelInBox(), TPaintBoxFixture::Background);
}

// A modal box must not open inside a paint event: the report comes once the loop runs again.
void TestPaintBox::paintErrorIsReportedAfterThePaint()
{
    TPaintBoxFixture fixture;
    fixture.Box.OnPaint = [](QObject *, QPainter &) { throw std::runtime_error("Paint failed"); };
    fixture.PixelInBox();
    QVERIFY(Reports->Texts.isEmpty());
    QTRY_COMPARE(Reports->Texts, QStringList {QStringLiteral("Paint failed.")});
}

void TestPaintBox::click_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    QTest::addRow("left, released inside") << Qt::LeftButton << QPoint(149, 149) << 1;
    QTest::addRow("left, released outside") << Qt::LeftButton << QPoint(150, 20) << 0;
    QTest::addRow("left, released above") << Qt::LeftButton << QPoint(20, -1) << 0;
    QTest::addRow("right") << Qt::RightButton << QPoint(20, 20) << 0;
}

void TestPaintBox::click()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    TPaintBoxFixture fixture;
    int seen = 0;
    fixture.Box.OnClick = [&](QObject *Sender) {
        QCOMPARE(Sender, &fixture.Box);
        ++seen;
    };
    fixture.Parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.Parent));
    QTest::mousePress(&fixture.Box, button, {}, QPoint(20, 20));
    QTest::mouseRelease(&fixture.Box, button, {}, releaseAt);
    QCOMPARE(seen, clicks);
    // A release alone, with no press before it, is no click either.
    QTest::mouseRelease(&fixture.Box, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(seen, clicks);
}

void TestPaintBox::clickErrorIsReported()
{
    TPaintBoxFixture fixture;
    fixture.Box.OnClick = [](QObject *) { throw std::runtime_error("Cannot open"); };
    fixture.Parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.Parent));
    QTest::mouseClick(&fixture.Box, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(Reports->Texts, QStringList {QStringLiteral("Cannot open.")});
}

void TestPaintBox::tagIsAProperty()
{
    TPaintBox box;
    QVERIFY(box.setProperty("Tag", 453));
    QCOMPARE(box.Tag, 453);
    box.Tag = 7;
    QCOMPARE(box.property("Tag").toInt(), 7);
}

QTEST_MAIN(TestPaintBox)
#include "tst_paintbox.moc"
