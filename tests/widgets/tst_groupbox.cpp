#include "GroupBox.h"

#include <QLabel>
#include <QtTest>

// Two windows alike but for the box: Qt's own group box in one, ours in the other, each with a
// label inside, on a window background of its own color.
class TGroupBoxFixture
{
public:
    TGroupBoxFixture()
    {
        for (QWidget *window : {&QtWindow, &OurWindow}) {
            window->resize(260, 160);
            QPalette palette = window->palette();
            palette.setColor(QPalette::Window, QColor(200, 220, 240));
            window->setPalette(palette);
        }
        for (QGroupBox *box : std::initializer_list<QGroupBox *> {&QtBox, &OurBox}) {
            box->setGeometry(5, 3, 240, 140);
            box->setTitle(QStringLiteral("Colors"));
            (new QLabel(QStringLiteral("Inside"), box))->setGeometry(20, 40, 80, 20);
        }
    }

    // The windows drawn as they are now, once more after posted work has run (our box draws its
    // kept picture then), and both times as Qt's box draws.
    void Compare(const QRegion &region = {}) const
    {
        const QImage expected = Grab(QtWindow, region);
        QCOMPARE(Grab(OurWindow, region), expected);
        QCoreApplication::processEvents();
        QCOMPARE(Grab(OurWindow, region), expected);
    }

    QWidget QtWindow;
    QWidget OurWindow;
    QGroupBox QtBox {&QtWindow};
    TGroupBox OurBox {&OurWindow};

private:
    static QImage Grab(const QWidget &window, const QRegion &region)
    {
        QImage image(window.size(), QImage::Format_RGB32);
        image.fill(Qt::magenta); // what nobody paints shows
        const_cast<QWidget &>(window).render(&image, QPoint(), region);
        return image;
    }
};

class TestGroupBox : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsQtsGroupBox();
    void followsWhatItsPictureDependsOn_data();
    void followsWhatItsPictureDependsOn();
};

void TestGroupBox::drawsAsQtsGroupBox()
{
    TGroupBoxFixture fixture;
    fixture.Compare();
    // Parts of the box, as a repaint of a control inside asks for them.
    fixture.Compare(QRegion(20, 40, 80, 20) + QRegion(100, 100, 30, 30) + QRegion(0, 0, 60, 15));
}

void TestGroupBox::followsWhatItsPictureDependsOn_data()
{
    QTest::addColumn<std::function<void(QGroupBox &)>>("change");
    QTest::newRow("title") << std::function([](QGroupBox &box) { box.setTitle("Other"); });
    QTest::newRow("size") << std::function([](QGroupBox &box) { box.resize(200, 120); });
    QTest::newRow("font") << std::function([](QGroupBox &box) {
        QFont font = box.font();
        font.setPixelSize(17);
        box.setFont(font);
    });
    QTest::newRow("disabled") << std::function([](QGroupBox &box) { box.setEnabled(false); });
    QTest::newRow("window color") << std::function([](QGroupBox &box) {
        QPalette palette = box.parentWidget()->palette();
        palette.setColor(QPalette::Window, QColor(90, 30, 30));
        box.parentWidget()->setPalette(palette);
    });
}

void TestGroupBox::followsWhatItsPictureDependsOn()
{
    QFETCH(std::function<void(QGroupBox &)>, change);
    TGroupBoxFixture fixture;
    fixture.Compare();
    change(fixture.QtBox);
    change(fixture.OurBox);
    fixture.Compare();
}

QTEST_MAIN(TestGroupBox)
#include "tst_groupbox.moc"
