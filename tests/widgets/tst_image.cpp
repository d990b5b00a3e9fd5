#include "ErrorReports.h"
#include "Image.h"

#include <QtTest>

#include <stdexcept>

namespace {
constexpr QSize PictureSize(133, 126);
const QColor Background(200, 30, 40);

// The image inside a parent that fills itself with a colour no picture uses, so that what the
// image leaves unpainted shows.
struct TFixture
{
    QWidget Parent;
    TImage *Image;

    TFixture() : Image(new TImage(&Parent))
    {
        QPalette palette = Parent.palette();
        palette.setColor(QPalette::Window, Background);
        Parent.setPalette(palette);
        Parent.setAutoFillBackground(true);
        Parent.resize(300, 300);
        Image->setGeometry(QRect(QPoint(10, 20), PictureSize));
    }

    QImage Shown() const { return Image->grab().toImage(); }
};

struct TMouseDownRecord
{
    QObject *Sender = nullptr;
    Qt::MouseButton Button = Qt::NoButton;
    Qt::KeyboardModifiers Shift;
    QPoint At {-1, -1};
};
} // namespace

class TestImage : public QObject
{
    Q_OBJECT

private slots:
    void showsNothingBeforeFirstUse();
    void pictureIsWhiteAtFirstUse();
    void showsPictureUnscaledAtTopLeft();
    void mouseDown_data();
    void mouseDown();
    void mouseMoveWithoutButton();
    void fractionalPositionIsThePixelItLiesIn();
    void handlerErrorIsReported();
    void tagProperty();
};

void TestImage::showsNothingBeforeFirstUse()
{
    TFixture fixture;
    QVERIFY(!fixture.Image->HasPicture());
    const QImage shown = fixture.Shown();
    QCOMPARE(shown.pixelColor(0, 0), Background);
    QCOMPARE(shown.pixelColor(132, 125), Background);
    QVERIFY(!fixture.Image->HasPicture()); // painting does not create it
}

void TestImage::pictureIsWhiteAtFirstUse()
{
    TFixture fixture;
    const QImage &picture = fixture.Image->PictureToDrawOn();
    QVERIFY(fixture.Image->HasPicture());
    QCOMPARE(picture.size(), PictureSize);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(picture.pixel(x, y), qRgb(255, 255, 255));
}

void TestImage::showsPictureUnscaledAtTopLeft()
{
    TFixture fixture;
    QImage &picture = fixture.Image->PictureToDrawOn();
    picture.setPixel(0, 0, qRgb(1, 2, 3));
    picture.setPixel(132, 125, qRgb(4, 5, 6));
    picture.setPixel(70, 40, qRgb(7, 8, 9));
    // A larger control neither stretches nor centres the picture.
    fixture.Image->resize(200, 180);
    const QImage shown = fixture.Shown();
    QCOMPARE(shown.pixel(0, 0), qRgb(1, 2, 3));
    QCOMPARE(shown.pixel(132, 125), qRgb(4, 5, 6));
    QCOMPARE(shown.pixel(70, 40), qRgb(7, 8, 9));
    QCOMPARE(shown.pixel(1, 1), qRgb(255, 255, 255));
    QCOMPARE(shown.pixelColor(133, 0), Background);
    QCOMPARE(shown.pixelColor(0, 126), Background);
}

void TestImage::mouseDown_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("shift");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(5, 7);
    QTest::newRow("right, shift") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << QPoint(132, 125);
    QTest::newRow("middle, ctrl") << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier)
                                  << QPoint(0, 125);
}

void TestImage::mouseDown()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, shift);
    QFETCH(QPoint, at);
    TFixture fixture;
    QList<TMouseDownRecord> downs;
    fixture.Image->OnMouseDown = [&](QObject *sender, Qt::MouseButton pressed,
                                     Qt::KeyboardModifiers modifiers, int x, int y) {
        downs.append({sender, pressed, modifiers, QPoint(x, y)});
    };
    QTest::mousePress(fixture.Image, button, shift, at);
    QTest::mouseRelease(fixture.Image, button, shift, at);
    QCOMPARE(downs.size(), 1);
    QCOMPARE(downs[0].Sender, fixture.Image);
    QCOMPARE(downs[0].Button, button);
    QCOMPARE(downs[0].Shift, shift);
    QCOMPARE(downs[0].At, at);
}

void TestImage::mouseMoveWithoutButton()
{
    TFixture fixture;
    fixture.Parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.Parent));
    QList<QPoint> moves;
    QObject *sender = nullptr;
    fixture.Image->OnMouseMove = [&](QObject *from, Qt::KeyboardModifiers, int x, int y) {
        sender = from;
        moves.append(QPoint(x, y));
    };
    QTest::mouseMove(fixture.Image, QPoint(12, 34));
    QTRY_VERIFY(moves.contains(QPoint(12, 34)));
    QCOMPARE(sender, fixture.Image);
}

// With a scale factor a logical position can lie between whole pixels; the picture pixel shown
// there is the one the position lies in.
void TestImage::fractionalPositionIsThePixelItLiesIn()
{
    TFixture fixture;
    QPoint down, move;
    fixture.Image->OnMouseDown = [&](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int x,
                                     int y) { down = QPoint(x, y); };
    fixture.Image->OnMouseMove
        = [&](QObject *, Qt::KeyboardModifiers, int x, int y) { move = QPoint(x, y); };
    const QPointF at(10.5, 3.75);
    const QPointF global = fixture.Image->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(fixture.Image, &press);
    QMouseEvent moved(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(fixture.Image, &moved);
    QCOMPARE(down, QPoint(10, 3));
    QCOMPARE(move, QPoint(10, 3));
}

void TestImage::handlerErrorIsReported()
{
    TFixture fixture;
    TErrorReports reports;
    fixture.Image->OnMouseDown = [](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        throw std::runtime_error("Cannot open clipboard");
    };
    fixture.Image->OnMouseMove
        = [](QObject *, Qt::KeyboardModifiers, int, int) { throw std::runtime_error("Moved"); };
    QTest::mouseClick(fixture.Image, Qt::LeftButton, {}, QPoint(3, 3));
    QMouseEvent moved(QEvent::MouseMove, QPointF(4, 4), fixture.Image->mapToGlobal(QPointF(4, 4)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(fixture.Image, &moved);
    QCOMPARE(reports.Texts, QStringList({"Cannot open clipboard.", "Moved."}));
}

void TestImage::tagProperty()
{
    TImage image;
    QCOMPARE(image.Tag, 0);
    QVERIFY(image.setProperty("Tag", 1)); // as the layout sets it
    QCOMPARE(image.Tag, 1);
    image.Tag = 2;
    QCOMPARE(image.property("Tag").toInt(), 2);
}

QTEST_MAIN(TestImage)
#include "tst_image.moc"
