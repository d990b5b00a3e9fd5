#include "ErrorReport.h"
#include "ErrorReports.h"

#include <QtTest>

#include <stdexcept>

// A signal with two arguments, as Qt's own carry them.
class TSender : public QObject
{
    Q_OBJECT

signals:
    void Picked(int red, const QString &name);
};

class TestConnectGuarded : public QObject
{
    Q_OBJECT

private slots:
    void handlerTakesTheSignalsFirstArgumentsOrNone();
    void errorIsReportedAndTheSignalGoesOn_data();
    void errorIsReportedAndTheSignalGoesOn();
    void connectionEndsWithItsContext();
};

void TestConnectGuarded::handlerTakesTheSignalsFirstArgumentsOrNone()
{
    TSender sender;
    QObject context;
    QStringList calls;
    ConnectGuarded(&sender, &TSender::Picked, &context, [&](int red, const QString &name) {
        calls << QStringLiteral("both %1 %2").arg(red).arg(name);
    });
    ConnectGuarded(&sender, &TSender::Picked, &context,
                   [&](int red) { calls << QStringLiteral("first %1").arg(red); });
    ConnectGuarded(&sender, &TSender::Picked, &context, [&] { calls << QStringLiteral("none"); });
    emit sender.Picked(204, QStringLiteral("orange"));
    QCOMPARE(calls, QStringList({"both 204 orange", "first 204", "none"}));
}

void TestConnectGuarded::errorIsReportedAndTheSignalGoesOn_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("report");
    QTest::newRow("std::exception") << true << QStringLiteral("Disk full.");
    QTest::newRow("anything else") << false << QStringLiteral("Unknown error.");
}

// The error stops at the edge where Qt called in: the handlers after it still run.
void TestConnectGuarded::errorIsReportedAndTheSignalGoesOn()
{
    QFETCH(bool, standard);
    QFETCH(QString, report);
    const TErrorReports reports;
    TSender sender;
    QObject context;
    ConnectGuarded(&sender, &TSender::Picked, &context, [standard] {
        if (standard)
            throw std::runtime_error("Disk full");
        throw 42;
    });
    bool laterRan = false;
    ConnectGuarded(&sender, &TSender::Picked, &context, [&] { laterRan = true; });
    emit sender.Picked(0, QString());
    QCOMPARE(reports.Texts, QStringList {report});
    QVERIFY(laterRan);
}

void TestConnectGuarded::connectionEndsWithItsContext()
{
    TSender sender;
    auto context = std::make_unique<QObject>();
    int calls = 0;
    ConnectGuarded(&sender, &TSender::Picked, context.get(), [&] { ++calls; });
    emit sender.Picked(1, QString());
    context.reset();
    emit sender.Picked(2, QString());
    QCOMPARE(calls, 1);
}

QTEST_GUILESS_MAIN(TestConnectGuarded)
#include "tst_connectguarded.moc"
