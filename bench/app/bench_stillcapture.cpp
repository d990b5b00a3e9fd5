// The capture over a still image in a real Wayland session (run it under tests/wayland/run-in-sway,
// run-in-kwin or run-in-gnome; the figures name the desktop), one of each in turn, each from an
// idle desktop:
// - from the click on Capture until every monitor's window has drawn the image, against the
//   desktop's floor: its fastest way (the compositor's screen copy on sway; under KWin one bare
//   CaptureScreen call per monitor, one after another, each until its pipe ends; the portal's
//   Screenshot elsewhere, its file read) asked straight, each still then shown in a plain
//   full-screen window, until every one has drawn it;
// - as detail, the same against the bare calls alone: one Screenshot call of the portal, from the
//   call until its answer, or under KWin the floor's calls without their windows;
// - one magnifier update on a pointer move, at zoom 1 and 8, against a bare scaled copy of the
//   same area (the X11 capture tick's reference).
#include "../Figures.h"
#include "CaptureArea.h"
#include "CaptureOverlay.h"
#include "CapturePanel.h"
#include "CaptureSession.h"
#include "ColorsForm.h"
#include "FormParts.h"
#include "PortalSources.h"
#include "ScreencopySource.h"
#include "X11StillSource.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusUnixFileDescriptor>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QtTest/QTest>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <set>
#include <unistd.h>

// Takes the portal's answer to one request.
class TAnswer : public QObject
{
    Q_OBJECT

public:
    std::function<void(uint, const QVariantMap &)> Done;

public slots:
    void Response(uint response, const QVariantMap &results) { Done(response, results); }
};

namespace {
const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Each of later less the same of earlier.
std::vector<double> Differences(const std::vector<double> &later,
                                const std::vector<double> &earlier)
{
    std::vector<double> differences;
    for (size_t i = 0; i < later.size() && i < earlier.size(); ++i)
        differences.push_back(later[i] - earlier[i]);
    return differences;
}

// One Screenshot call of the portal, waited for in an event loop of its own. Returns the file it
// wrote, or an empty string.
QString BareScreenshot()
{
    static int count = 0;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = QStringLiteral("bench%1").arg(++count);
    const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                               .arg(bus.baseService().mid(1).replace('.', '_'), token);
    QEventLoop loop;
    QString file;
    TAnswer answer;
    answer.Done = [&](uint response, const QVariantMap &results) {
        if (response == 0)
            file = QUrl(results.value(QStringLiteral("uri")).toString()).toLocalFile();
        loop.quit();
    };
    bus.connect(PortalService, handle, RequestInterface, QStringLiteral("Response"), &answer,
                SLOT(Response(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"));
    call << QString() << QVariantMap {{QStringLiteral("handle_token"), token}};
    bus.asyncCall(call);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return file;
}

// One CaptureScreen call of KWin for every monitor, each waited for and its pipe read to the end
// in turn, the fastest way KWin gives them, as images of what came; none where one failed.
QList<QImage> BareCaptureScreens()
{
    QList<QImage> stills;
    for (const QScreen *screen : QGuiApplication::screens()) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return {};
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
            QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureScreen"));
        call << screen->name()
             << QVariantMap {{QStringLiteral("include-cursor"), false},
                             {QStringLiteral("native-resolution"), true}}
             << QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]));
        close(ends[1]);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        call = QDBusMessage(); // its copy of the write end with it
        auto *bytes = new QByteArray(); // held by the image made of it
        char buffer[65536];
        for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;)
            bytes->append(buffer, count);
        close(ends[0]);
        const QVariantMap still = reply.type() == QDBusMessage::ReplyMessage
            ? qdbus_cast<QVariantMap>(reply.arguments().value(0))
            : QVariantMap();
        const QImage image(
            reinterpret_cast<const uchar *>(bytes->constData()),
            still.value(QStringLiteral("width")).toInt(),
            still.value(QStringLiteral("height")).toInt(),
            still.value(QStringLiteral("stride")).toInt(),
            QImage::Format(still.value(QStringLiteral("format")).toInt()),
            [](void *held) { delete static_cast<QByteArray *>(held); }, bytes);
        if (image.isNull() || image.sizeInBytes() > bytes->size())
            return {};
        stills.append(image);
    }
    return stills;
}

// Notes when every capture window has drawn itself once: each draw is handled here, in full, and
// its end marks the window drawn.
class TDrawWatch : public QObject
{
public:
    std::set<QObject *> Drawn;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool draws = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest
            || event->type() == QEvent::Paint;
        auto *overlay = dynamic_cast<TCaptureOverlay *>(watched);
        if (!draws || !overlay)
            return false;
        watched->event(event);
        if (overlay->isExposed())
            Drawn.insert(watched);
        return true;
    }
};

bool AllDrawn(TfrmColors &form, const TDrawWatch &watch)
{
    const auto &windows = form.Capture().StillCaptureWindows();
    return !windows.empty() && int(windows.size()) == QGuiApplication::screens().size()
        && std::all_of(windows.begin(), windows.end(),
                       [&](TCaptureOverlay *window) { return watch.Drawn.count(window) != 0; });
}

// A plain full-screen window showing one monitor's still, as any program showing it would.
class TPlainStillWindow : public QRasterWindow
{
public:
    TPlainStillWindow(QScreen *screen, const QImage &still) : FStill(still)
    {
        setFlag(Qt::FramelessWindowHint);
        setScreen(screen);
        setGeometry(screen->geometry());
        FStill.setDevicePixelRatio(screen->devicePixelRatio());
    }

    bool Drawn = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).drawImage(QPoint(0, 0), FStill);
        Drawn = true;
    }

private:
    QImage FStill;
};

// The stills of a way of the program's, waited for; none where it gave none.
QList<QImage> StillsOf(TCaptureSource &way)
{
    QList<QImage> stills;
    bool answered = false;
    const std::unique_ptr<TCaptureRequest> request = way.Request(std::chrono::seconds(60));
    QObject::connect(request.get(), &TCaptureRequest::Stills, [&](const QList<QImage> &given) {
        stills = given;
        answered = true;
    });
    QObject::connect(request.get(), &TCaptureRequest::Failed, [&] { answered = true; });
    QElapsedTimer timer;
    timer.start();
    while (!answered && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return stills;
}

// The desktop's fastest way of giving stills: KWin's bare calls, the compositor's screen copy on
// sway, the portal's Screenshot elsewhere.
struct TFastestWay
{
    QString Name;
    std::function<QList<QImage>()> Stills;
};

TFastestWay FastestWay(bool kwin)
{
    if (kwin)
        return {QStringLiteral("bare CaptureScreen calls, one per output in turn,"),
                BareCaptureScreens};
    std::shared_ptr<TCaptureSource> way;
    if (qEnvironmentVariable("XDG_CURRENT_DESKTOP") == QLatin1String("sway"))
        way = std::make_shared<TScreencopySource>();
    else
        way = std::make_shared<TPortalScreenshotSource>();
    return {way->Name(), [way] { return StillsOf(*way); }};
}

struct TShownTimes
{
    double Shown = -1; // until every window has drawn the image
    double Answered = -1; // until the answer: the way's for the floor, else the portal's, if asked
    double Stills = -1; // until the stills came, their windows made
};

// Microseconds from asking the way until every monitor's plain window has drawn its still; -1
// where the way gave none.
TShownTimes FloorToShown(const TFastestWay &way)
{
    TShownTimes times;
    QElapsedTimer timer;
    timer.start();
    const QList<QImage> stills = way.Stills();
    times.Answered = times.Stills = double(timer.nsecsElapsed()) / 1000.0;
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (stills.size() != screens.size())
        return {};
    std::vector<std::unique_ptr<TPlainStillWindow>> windows;
    for (qsizetype index = 0; index < screens.size(); ++index) {
        auto &window = *windows.emplace_back(
            std::make_unique<TPlainStillWindow>(screens[index], stills[index]));
        window.setWindowStates(Qt::WindowFullScreen);
        window.setVisible(true);
    }
    const auto allDrawn = [&] {
        return std::all_of(windows.begin(), windows.end(),
                           [](const auto &window) { return window->Drawn; });
    };
    while (!allDrawn() && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (allDrawn())
        times.Shown = double(timer.nsecsElapsed()) / 1000.0;
    return times;
}

// Microseconds from the click on Capture; -1 for what did not happen.
TShownTimes ClickToShown(TfrmColors &form)
{
    TDrawWatch watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer timer;
    TShownTimes times;
    TAnswer answer; // to any request: the program's own is the only one while this waits
    answer.Done = [&](uint, const QVariantMap &) {
        if (times.Answered < 0)
            times.Answered = double(timer.nsecsElapsed()) / 1000.0;
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(PortalService, QString(), RequestInterface, QStringLiteral("Response"), &answer,
                SLOT(Response(uint, QVariantMap)));
    timer.start();
    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    while (!AllDrawn(form, watch) && timer.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (times.Stills < 0 && !form.Capture().StillCaptureWindows().empty())
            times.Stills = double(timer.nsecsElapsed()) / 1000.0;
    }
    if (AllDrawn(form, watch))
        times.Shown = double(timer.nsecsElapsed()) / 1000.0;
    qApp->removeEventFilter(&watch);
    bus.disconnect(PortalService, QString(), RequestInterface, QStringLiteral("Response"), &answer,
                   SLOT(Response(uint, QVariantMap)));
    return times;
}

// Lets the desktop finish drawing what went before, so that each measured capture starts from an
// idle desktop: one asked for while the compositor still shows the frames of the last waits for
// them, which no user clicking Capture meets.
void Settle()
{
    QTest::qWait(300);
}

void Freeze(TfrmColors &form)
{
    QTest::mouseClick(FORM_CONTROL(&form, btnStart), Qt::LeftButton);
    Settle(); // the windows gone from the screen before the next screenshot
}

struct TMagnifierTimes
{
    std::vector<double> Update;
    std::vector<double> Copy;
    bool Followed = true; // every move handled within its timing
};

// Pointer moves over the first monitor's window, between two places, against a copy of the same
// area of a picture of that monitor's size scaled onto the magnifier's size.
TMagnifierTimes MeasureMagnifier(TfrmColors &form, int zoom)
{
    TMagnifierTimes times;
    TCaptureOverlay *overlay = form.Capture().StillCaptureWindows().front();
    const QImage monitor(overlay->size() * overlay->devicePixelRatio(), QImage::Format_RGB32);
    const QSize picture = FORM_CONTROL(&form, imcap)->size();
    QImage scaled;
    for (int sample = BenchCount(400); sample > 0; --sample) {
        const QPoint at = sample % 2 ? QPoint(300, 200) : QPoint(301, 201);
        const QPoint device = at * overlay->devicePixelRatio();
        const QRect area = CaptureSource(device, picture, zoom, monitor.rect());
        times.Copy.push_back(Microseconds([&] {
            scaled
                = monitor.copy(area).scaled(picture, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }));
        // Sent straight to the window: QTest's moves also run the event loop, repaints and all.
        QMouseEvent move(QEvent::MouseMove, at, overlay->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        times.Update.push_back(Microseconds([&] { QCoreApplication::sendEvent(overlay, &move); }));
        times.Followed = times.Followed && overlay->PickPoint() == device;
        QCoreApplication::processEvents(); // the repaints, outside the timings
    }
    return times;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!ScreenReadAsStills()) {
        std::printf("bench_stillcapture needs a Wayland session (run it under "
                    "tests/wayland/run-in-sway, run-in-kwin or run-in-gnome)\n");
        return 1;
    }
    TfrmColors form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    const bool kwin = qEnvironmentVariable("HUEVANE_SESSION") == QLatin1String("kwin");
    const TFastestWay fastest = FastestWay(kwin);
    std::vector<double> bare, floor, floorStills, shown, stills, answered;
    for (int round = BenchCount(10) + 1; round > 0; --round) {
        const TShownTimes floorShown = FloorToShown(fastest);
        Settle();
        const TShownTimes ours = ClickToShown(form);
        Freeze(form);
        // Under KWin the floor's stills are the bare calls; elsewhere the portal's bare call.
        QString file;
        const double call
            = kwin ? floorShown.Stills : Microseconds([&] { file = BareScreenshot(); });
        if (!kwin)
            Settle();
        if ((!kwin && file.isEmpty()) || ours.Shown < 0 || floorShown.Shown < 0) {
            std::printf("the desktop gave no screenshot\n");
            return 1;
        }
        if (!kwin)
            QFile::remove(file);
        if (round <= BenchCount(10)) { // the first round warms up
            bare.push_back(call);
            floor.push_back(floorShown.Shown);
            floorStills.push_back(floorShown.Stills);
            stills.push_back(ours.Stills);
            shown.push_back(ours.Shown);
            answered.push_back(ours.Answered);
        }
    }
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    std::printf("click to image shown %.1f ms; %s asked straight with plain windows %.1f ms; bare "
                "%s %.1f ms (medians of %zu)\n",
                Median(shown) / 1000, qUtf8Printable(fastest.Name), Median(floor) / 1000,
                kwin ? "CaptureScreen calls, one per monitor," : "Screenshot call",
                Median(bare) / 1000, shown.size());
    std::printf("of which until the stills came %.1f ms, and their windows %.1f ms; for the "
                "plain windows %.1f and %.1f ms (medians)\n",
                Median(stills) / 1000, Median(Differences(shown, stills)) / 1000,
                Median(floorStills) / 1000, Median(Differences(floor, floorStills)) / 1000);
    const QByteArray floorFigure
        = QStringLiteral("Wayland capture on %1, click to image shown vs %2 with plain windows")
              .arg(desktop, fastest.Name)
              .toUtf8();
    PrintRatio(floorFigure.constData(), Median(shown) / 1000, Median(floor) / 1000, "ms", 1.15);
    if (desktop == QLatin1String("sway"))
        PrintBound("Wayland capture on sway, click to image shown", Median(shown) / 1000, "ms",
                   120);
    if (kwin) {
        PrintComparison("KWin capture, click to image shown vs bare CaptureScreen call per output",
                        Median(shown) / 1000, Median(bare) / 1000, "ms");
        PrintBound("KWin capture, click to image shown", Median(shown) / 1000, "ms", 400);
    } else {
        if (desktop != QLatin1String("sway"))
            std::printf("of which from the click to the portal's answer %.1f ms, and from the "
                        "answer to the image shown %.1f ms (medians)\n",
                        Median(answered) / 1000, Median(Differences(shown, answered)) / 1000);
        const QByteArray capture
            = QStringLiteral(
                  "Wayland capture on %1, click to image shown vs bare portal Screenshot call")
                  .arg(desktop)
                  .toUtf8();
        PrintComparison(capture.constData(), Median(shown) / 1000, Median(bare) / 1000, "ms");
    }

    for (int zoom : {1, 8}) {
        FORM_CONTROL(&form, czoom)->setCurrentIndex(zoom - 1);
        if (ClickToShown(form).Shown < 0)
            return 1;
        MeasureMagnifier(form, zoom); // warm-up
        const TMagnifierTimes times = MeasureMagnifier(form, zoom);
        Freeze(form);
        if (!times.Followed) {
            std::printf("the magnifier did not follow the pointer\n");
            return 1;
        }
        std::printf("zoom %d: magnifier update %.1f us, scaled copy %.1f us (medians of %zu)\n",
                    zoom, Median(times.Update), Median(times.Copy), times.Copy.size());
        const QByteArray what
            = QStringLiteral("Wayland magnifier update on %1, zoom %2, vs bare scaled copy")
                  .arg(desktop)
                  .arg(zoom)
                  .toUtf8();
        PrintRatio(what.constData(), Median(times.Update), Median(times.Copy), "us", 1.3);
    }
    return 0;
}

#include "bench_stillcapture.moc"
