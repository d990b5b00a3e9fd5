#include "CaptureOverlay.h"
#include "ErrorReports.h"
#include "PatternWindow.h"
#include "Screen.h"
#include "StillPick.h"
#include "X11StillSource.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <stdexcept>

// One pick over stills on a real X server, whose stills the X server itself gives: a pattern that
// covers the monitor tells which pixel a pick took.
namespace {
constexpr QSize PictureSize(133, 126);
constexpr int Zoom = 4;

// Everything the pick reported.
struct TReports
{
    QStringList Outcomes;
    QImage Magnified;

    explicit TReports(TStillPick &pick)
    {
        QObject::connect(&pick, &TStillPick::Picked,
                         [this](const QColor &color) { Outcomes << "picked " + color.name(); });
        QObject::connect(&pick, &TStillPick::Cancelled, [this] { Outcomes << "cancelled"; });
        QObject::connect(&pick, &TStillPick::Failed, [this](const std::optional<QString> &reason) {
            Outcomes << (reason ? "failed: " + *reason : QStringLiteral("failed, reported"));
        });
        QObject::connect(&pick, &TStillPick::Magnified,
                         [this](const QImage &picture) { Magnified = picture; });
    }
};

QString PickedAt(const QPoint &device)
{
    return "picked " + QColor(DeviceColor(0, device)).name();
}

TPickView PrimaryView()
{
    return {QGuiApplication::primaryScreen(), Zoom, PictureSize};
}

// Sent straight to the window, so that no events are processed on the way: the window is still
// there after its pick.
void Press(QWindow *window, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
}

void Click(QWindow *window, const QPoint &at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
}

// Nothing left on the screen of an earlier pick's windows: no magnifier, no other still.
bool PatternOnScreen()
{
    TQtScreen screen;
    const QImage shown = screen.Grab(DeviceGeometry(QGuiApplication::primaryScreen()));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != DeviceColor(0, QPoint(x, y)))
                return false;
    return !shown.isNull();
}
} // namespace

class TestStillPick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void oneOutcome_data();
    void oneOutcome();
    void magnifierAsTheViewAsks();
    void stillsNotShownFailWithoutReason();
    void cleanupTestCase();

private:
    // The capture windows of pick, once every one is on screen; null where they did not come.
    TCaptureOverlay *Shown(const TStillPick &pick);

    TPatternWindow *Pattern = nullptr;
};

void TestStillPick::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QVERIFY(!ScreenReadAsStills());
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    Pattern = new TPatternWindow(QGuiApplication::primaryScreen(), 0);
    Pattern->show();
    QVERIFY(QTest::qWaitForWindowExposed(Pattern));
}

void TestStillPick::init()
{
    Pattern->update();
    QTRY_VERIFY(PatternOnScreen());
}

void TestStillPick::cleanupTestCase()
{
    delete Pattern;
}

TCaptureOverlay *TestStillPick::Shown(const TStillPick &pick)
{
    const auto shown = [&] {
        const auto &windows = pick.Windows();
        return int(windows.size()) == QGuiApplication::screens().size()
            && std::all_of(windows.begin(), windows.end(),
                           [](const TCaptureOverlay *window) { return window->isExposed(); });
    };
    return QTest::qWaitFor(shown, 10000) ? pick.Windows().front() : nullptr;
}

enum class TAction { Click, ArrowAndReturn, Escape, CloseByDesktop };

void TestStillPick::oneOutcome_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("outcome"); // for a pick, the pixel's place is added
    QTest::newRow("click") << int(TAction::Click) << "picked";
    QTest::newRow("arrow and Return") << int(TAction::ArrowAndReturn) << "picked";
    QTest::newRow("Escape") << int(TAction::Escape) << "cancelled";
    QTest::newRow("closed by the desktop") << int(TAction::CloseByDesktop) << "cancelled";
}

// Exactly one outcome, the windows closed with it; their closing after a pick is no cancel.
void TestStillPick::oneOutcome()
{
    QFETCH(int, action);
    QFETCH(QString, outcome);
    int viewsAsked = 0;
    TStillPick pick(
        [&] {
            ++viewsAsked;
            return PrimaryView();
        },
        TStillPick::Timeout);
    TReports reports(pick);
    pick.Start();
    QCOMPARE(viewsAsked, 0); // asked only once the stills are there
    QPointer<TCaptureOverlay> window = Shown(pick);
    QVERIFY(window);
    QCOMPARE(viewsAsked, 1);

    QPoint taken;
    switch (TAction(action)) {
    case TAction::Click:
        taken = QPoint(20, 30);
        Click(window, taken);
        break;
    case TAction::ArrowAndReturn:
        taken = window->PickPoint() + QPoint(1, 0);
        Press(window, Qt::Key_Right);
        Press(window, Qt::Key_Return);
        break;
    case TAction::Escape: Press(window, Qt::Key_Escape); break;
    case TAction::CloseByDesktop: QVERIFY(window->close()); break;
    }
    const QString expected = outcome == "picked" ? PickedAt(taken) : outcome;
    QCOMPARE(reports.Outcomes, QStringList {expected});
    QVERIFY(pick.Windows().empty());
    // On its way out, the window closes: that ends nothing more.
    QVERIFY(window);
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
    QTRY_VERIFY(!window);
    QCOMPARE(reports.Outcomes, QStringList {expected});
}

void TestStillPick::magnifierAsTheViewAsks()
{
    TStillPick pick(PrimaryView, TStillPick::Timeout);
    TReports reports(pick);
    pick.Start();
    TCaptureOverlay *window = Shown(pick);
    QVERIFY(window);
    Press(window, Qt::Key_Down);
    const QPoint point = window->PickPoint();
    QCOMPARE(reports.Magnified.size(), PictureSize);
    QCOMPARE(reports.Magnified.pixel(66, 63), DeviceColor(0, point));
    // At zoom 4 the picture spans 2 * 17 pixels of the still across (133 / 4 / 2, rounded).
    QCOMPARE(reports.Magnified.pixel(0, 63), DeviceColor(0, point - QPoint(17, 0)));
    QVERIFY(reports.Outcomes.isEmpty());
    Press(window, Qt::Key_Escape);
    QCOMPARE(reports.Outcomes, QStringList {"cancelled"});
}

// What went wrong is reported where it happened, and not told again as a capture failure.
void TestStillPick::stillsNotShownFailWithoutReason()
{
    TErrorReports errors;
    TStillPick pick([]() -> TPickView { throw std::runtime_error("no monitor to show on"); },
                    TStillPick::Timeout);
    TReports reports(pick);
    pick.Start();
    QTRY_COMPARE(reports.Outcomes, QStringList {"failed, reported"});
    QCOMPARE(errors.Texts, QStringList {"no monitor to show on."});
    QVERIFY(pick.Windows().empty());
}

QTEST_MAIN(TestStillPick)
#include "tst_stillpick.moc"
