#include "Screen.h"

#include <QtTest>

// On a platform that refuses to give the screen's pixels (Qt's minimal platform has none), a grab
// fails without harm and says why once, not on every tick.
class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void refusedGrabFailsAndIsReportedOnce();
};

void TestScreen::refusedGrabFailsAndIsReportedOnce()
{
    TQtScreen screen;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Cannot capture the screen: .*minimal.*"));
    QTest::failOnWarning(QRegularExpression("Cannot capture the screen"));
    for (int tick = 0; tick < 3; ++tick)
        QVERIFY(screen.Grab(QRect(10, 10, 132, 126)).isNull());
}

QTEST_MAIN(TestScreen)
#include "tst_screen.moc"
