#include "Screen.h"

#include <QtTest>

// Qt's offscreen platform presents itself as an X11 application but has no X connection: the
// pointer must then come from Qt, not from a query on a connection that does not exist.
class TestScreenOffscreen : public QObject
{
    Q_OBJECT

private slots:
    void pointerWithoutXConnectionComesFromQt();
};

void TestScreenOffscreen::pointerWithoutXConnectionComesFromQt()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(!NativePointerPos().has_value());
    QCursor::setPos(QPoint(40, 30));
    QCOMPARE(TQtScreen().PointerPos(), QPoint(40, 30));
}

QTEST_MAIN(TestScreenOffscreen)
#include "tst_screen_offscreen.moc"
