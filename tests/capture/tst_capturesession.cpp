/*
 * Runs a capture session against scripted sources and checks which were asked, what was logged and
 * which signal came out. A TStandInSource notes each request in lists owned by the test and
 * answers from the event loop, or not at all. TCaptureLogWatch collects the log lines meanwhile.
 * The lists must be declared before the session, because the sources inside it hold references to
 * them.
 */
#include "CaptureSession.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>

// The capture session's ordered list of ways: each failure logged and the next way asked at
// once, the first answer taken, the last reason reported when every way failed, and deleting the
// session cancelling the way it waits for.
class TestCaptureSession : public QObject
{
    Q_OBJECT

private slots:
    void triesTheWaysInOrder_data();
    void triesTheWaysInOrder();
    void deletingCancels();
};

namespace {
// What a stand-in way answers.
enum class TWay { Stills, Color, Fail, Never };

// Its answer is fixed at construction. The asked and live lists are held by reference, so they
// must outlive the source.
class TStandInSource : public TCaptureSource
{
public:
    TStandInSource(TWay answer, QString name, QStringList &asked, QList<QPointer<QObject>> &live)
        : FAnswer(answer), FName(std::move(name)), FAsked(asked), FLive(live)
    {
    }

    QString Name() const override { return FName; }
    bool GivesStills() const override { return FAnswer != TWay::Color; }
    std::unique_ptr<TCaptureRequest> Request(std::chrono::milliseconds timeout) override
    {
        // Name and timeout are noted together, as in "way 0 1234", so one comparison checks both
        // the order and the time given.
        FAsked.append(QStringLiteral("%1 %2").arg(FName).arg(timeout.count()));
        auto request = std::make_unique<TCaptureRequest>();
        // The QPointer does not own the request; it turns null when the request is deleted, which
        // is how the tests see that it was let go.
        FLive.append(request.get());
        TCaptureRequest *answer = request.get();
        // Copied to locals so that the lambda does not reach back into the source when it runs.
        const TWay way = FAnswer;
        const QString name = FName;
        if (way != TWay::Never)
            QTimer::singleShot(0, answer, [answer, way, name] {
                if (way == TWay::Stills)
                    emit answer->Stills({QImage(2, 1, QImage::Format_RGB32)});
                else if (way == TWay::Color)
                    emit answer->Color(Qt::red);
                else
                    emit answer->Failed(name + " says no");
            });
        return request;
    }

private:
    TWay FAnswer;
    QString FName;
    QStringList &FAsked;
    QList<QPointer<QObject>> &FLive;
};
// The capture's log, its informational lines included, while it lives; everything goes on to the
// test's own handler too.
class TCaptureLogWatch
{
public:
    // Lines is static and outlives each watch, so it is emptied here or one row would see the
    // lines of the row before. Only one watch may live at a time, since Previous is shared too.
    TCaptureLogWatch()
    {
        Lines.clear();
        QLoggingCategory::setFilterRules("huevane.capture.info=true");
        Previous = qInstallMessageHandler(Handle);
    }
    ~TCaptureLogWatch()
    {
        qInstallMessageHandler(Previous);
        QLoggingCategory::setFilterRules({});
    }

    static inline QStringList Lines;

private:
    // Static because Qt takes a plain function pointer as message handler. Passing the message on
    // to Previous lets QTest::ignoreMessage() see it as well.
    static void Handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (qstrcmp(context.category, "huevane.capture") == 0)
            Lines.append(message);
        Previous(type, context, message);
    }

    static inline QtMessageHandler Previous = nullptr;
};
} // namespace

void TestCaptureSession::triesTheWaysInOrder_data()
{
    // The ways are stored as int, so the enum needs no meta type of its own, and are cast back
    // when the sources are built.
    QTest::addColumn<QList<int>>("ways"); // TWay of each, in order
    QTest::addColumn<int>("asked"); // how many were asked
    QTest::addColumn<QString>("outcome"); // "stills", "color", or the reason reported
    using W = TWay;
    QTest::newRow("the first gives stills")
        << QList<int> {int(W::Stills), int(W::Fail)} << 1 << "stills";
    QTest::newRow("two fail, the third gives stills")
        << QList<int> {int(W::Fail), int(W::Fail), int(W::Stills), int(W::Color)} << 3 << "stills";
    QTest::newRow("stills fail, the picker gives a color")
        << QList<int> {int(W::Fail), int(W::Color)} << 2 << "color";
    // Ways are numbered from 0, so the reason of the third and last is "way 2 says no".
    QTest::newRow("every way fails")
        << QList<int> {int(W::Fail), int(W::Fail), int(W::Fail)} << 3 << "way 2 says no";
    // An empty list must still end in Failed, with the session's own reason, as no source could
    // give one.
    QTest::newRow("no way at all") << QList<int> {} << 0 << "there is no way";
}

void TestCaptureSession::triesTheWaysInOrder()
{
    QFETCH(QList<int>, ways);
    QFETCH(int, asked);
    QFETCH(QString, outcome);
    QStringList askedWays;
    QList<QPointer<QObject>> requests;
    TCaptureSession::TSources sources;
    for (int index = 0; index < ways.size(); ++index)
        sources.push_back(std::make_unique<TStandInSource>(
            TWay(ways[index]), QStringLiteral("way %1").arg(index), askedWays, requests));
    const bool toPicker = outcome == "color";
    // ignoreMessage() also fails the test if the warning does not come, so this checks that the
    // change to the picker is announced.
    if (toPicker)
        QTest::ignoreMessage(QtWarningMsg,
                             "The desktop gave no screenshot (way 0 says no); its color picker "
                             "is asked instead");
    // Declared before the session, so it is destroyed after it and still collects what the session
    // logs while being deleted.
    TCaptureLogWatch log;
    TCaptureSession session(std::move(sources), std::chrono::milliseconds(1234));
    // The spies are attached before Start(), or an answer given inside it would go unnoticed.
    QSignalSpy stills(&session, &TCaptureSession::Stills);
    QSignalSpy color(&session, &TCaptureSession::Color);
    QSignalSpy failed(&session, &TCaptureSession::Failed);
    session.Start();
    QCOMPARE(stills.size() + color.size() + failed.size(), 0); // never inside Start
    QTRY_COMPARE(stills.size() + color.size() + failed.size(), 1);
    QTest::qWait(20); // and no second answer
    QCOMPARE(stills.size() + color.size() + failed.size(), 1);
    QStringList expected;
    // Each way gets the full 1234 ms; the time is not shared out among them.
    for (int index = 0; index < asked; ++index)
        expected.append(QStringLiteral("way %1 1234").arg(index));
    QCOMPARE(askedWays, expected);
    // Each failure logged with its reason.
    const int failures = outcome == "stills" || toPicker ? asked - 1 : asked;
    for (int index = 0; index < failures; ++index) {
        const QString way = QStringLiteral("way %1").arg(index);
        QVERIFY2(std::any_of(log.Lines.begin(), log.Lines.end(),
                             [&](const QString &line) {
                                 return line == way + " failed: " + way + " says no";
                             }),
                 qPrintable(log.Lines.join('\n')));
    }
    if (outcome == "stills")
        QCOMPARE(stills.size(), 1);
    else if (toPicker)
        QCOMPARE(color.front().front().value<QColor>(), QColor(Qt::red));
    else
        QCOMPARE(failed.front().front().toString(), outcome);
    // Every request let go once it answered.
    QTRY_VERIFY(std::all_of(requests.begin(), requests.end(),
                            [](const QPointer<QObject> &request) { return request.isNull(); }));
}

// A way that never answers: deleting the session deletes its request, and nothing follows.
void TestCaptureSession::deletingCancels()
{
    QStringList asked;
    QList<QPointer<QObject>> requests;
    TCaptureSession::TSources sources;
    sources.push_back(std::make_unique<TStandInSource>(TWay::Fail, "fails", asked, requests));
    sources.push_back(std::make_unique<TStandInSource>(TWay::Never, "waits", asked, requests));
    sources.push_back(
        std::make_unique<TStandInSource>(TWay::Stills, "never asked", asked, requests));
    // The long timeout keeps the waiting way from running out during the test, so only the
    // deletion can end its request.
    auto *session = new TCaptureSession(std::move(sources), std::chrono::seconds(60));
    session->Start();
    // The first way fails on the event loop, so the second request appears only after some turns
    // of it.
    QTRY_COMPARE(asked.size(), 2);
    // Shows that the request is alive beforehand; otherwise the null check after the deletion
    // would prove nothing.
    QVERIFY(!requests.back().isNull());
    delete session;
    // Compared without polling: the request must be gone by the time delete returns.
    QVERIFY(requests.back().isNull());
    // Gives the event loop time to ask the third way, which must not happen once the session is
    // gone.
    QTest::qWait(20);
    QCOMPARE(asked.size(), 2);
}

// The zero timers need an event loop but no window is shown, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestCaptureSession)
#include "tst_capturesession.moc"
