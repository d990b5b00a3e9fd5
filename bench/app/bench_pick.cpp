// The program started with --pick, as a shortcut starts it, from its launch until its capture
// windows are shown (as it notes under huevane.capture), against what the window's own way there
// costs: its start-up until its first refresh, plus the capture's click until its windows are
// shown (the desktop's ways asked and their stills shown, here in this process). One of each in
// turn, each from an idle desktop. On an X server (tests/run-under-xvfb) or in a Wayland session
// (tests/wayland/run-in-sway); HUEVANE_PROGRAM names the program.
#include "../Figures.h"
#include "StartupReport.h"
#include "StartupRun.h"
#include "StillPick.h"

#include <QApplication>
#include <QScreen>
#include <QtTest/QTest>

#include <cstring>
#include <poll.h>

namespace {
const char ShownNote[] = "the capture windows are shown";

// Milliseconds from the launch of the program with --pick until it notes its windows shown, read
// from its standard error; -1 where it did not within a minute. It is ended then.
double LaunchToShown(const std::string &program)
{
    int errors[2];
    if (pipe2(errors, O_CLOEXEC) != 0)
        return -1;
    const long long launch = MonotonicNanoseconds();
    const pid_t pid = Spawn({program, "--pick"}, -1, errors[1]);
    close(errors[1]);
    std::string text;
    double shown = -1;
    char buffer[4096];
    pollfd readable {errors[0], POLLIN, 0};
    const long long deadline = launch + 60'000'000'000LL;
    while (shown < 0 && MonotonicNanoseconds() < deadline
           && poll(&readable, 1, int((deadline - MonotonicNanoseconds()) / 1'000'000)) > 0) {
        const ssize_t got = read(errors[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.find(ShownNote) != std::string::npos)
            shown = double(MonotonicNanoseconds() - launch) / 1e6;
    }
    close(errors[0]);
    if (pid != -1)
        Stop(pid);
    return shown;
}

bool NotedShown = false;
QtMessageHandler OtherNotes = nullptr;

void WatchNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String(ShownNote))
        NotedShown = true;
    else if (type != QtInfoMsg)
        OtherNotes(type, context, message); // what goes wrong stays visible
}

// Milliseconds from the request until the capture windows are shown, as a click on Capture has
// them (the desktop's ways in turn, the stills in windows on every monitor); -1 where not.
double ClickToShown()
{
    NotedShown = false;
    QElapsedTimer timer;
    timer.start();
    TStillPick pick([] { return TPickView {QApplication::primaryScreen(), 8, QSize(133, 126)}; },
                    TStillPick::Timeout);
    pick.Start();
    while (!NotedShown && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return NotedShown ? double(timer.nsecsElapsed()) / 1e6 : -1;
}

// Lets the desktop finish drawing what went before, so that each capture starts from an idle
// desktop.
void Settle()
{
    QTest::qWait(300);
}
} // namespace

int main(int argc, char **argv)
{
    // Started by itself for the window's start-up, where no other program of the build may be.
    if (argc == 3 && std::strcmp(argv[1], "--startup") == 0)
        return ReportStartup(argc - 1, argv, argv[2]);
    // The note of the windows shown, from the program and from this process alike.
    qputenv("QT_LOGGING_RULES", "huevane.capture.info=true");
    QApplication app(argc, argv);
    const std::string program = qEnvironmentVariable("HUEVANE_PROGRAM").toStdString();
    if (program.empty()) {
        std::printf("bench_pick: HUEVANE_PROGRAM names no program\n");
        return 1;
    }
    OtherNotes = qInstallMessageHandler(WatchNotes);
    const std::vector<std::string> startup {QCoreApplication::applicationFilePath().toStdString(),
                                            "--startup"};

    std::vector<double> picks, startups, clicks;
    for (int round = BenchCount(9) + 1; round > 0; --round) {
        const double pick = LaunchToShown(program);
        Settle();
        const std::optional<TStart> start = Start(startup);
        Settle();
        const double click = ClickToShown();
        Settle();
        if (pick < 0 || !start || click < 0) {
            std::printf("bench_pick: %s\n",
                        pick < 0 ? "--pick did not show its capture windows"
                                 : (!start ? "the window did not report its first refresh"
                                           : "the capture windows did not show"));
            return 1;
        }
        if (round <= BenchCount(9)) { // the first round warms up
            picks.push_back(pick);
            startups.push_back(start->Milliseconds);
            clicks.push_back(click);
        }
    }
    const QString platform = QApplication::platformName();
    const QString desktop = platform == QLatin1String("xcb")
        ? QStringLiteral("X11")
        : qEnvironmentVariable("XDG_CURRENT_DESKTOP", platform);
    std::printf("%s: --pick, launch to capture windows shown %.1f ms; window start-up %.1f ms; "
                "capture click to windows shown %.1f ms (medians of %zu)\n",
                qUtf8Printable(desktop), Median(picks), Median(startups), Median(clicks),
                picks.size());
    const QByteArray figure
        = QStringLiteral("--pick on %1, launch to capture windows shown vs window start-up + "
                         "capture click to shown")
              .arg(desktop)
              .toUtf8();
    PrintRatio(figure.constData(), Median(picks), Median(startups) + Median(clicks), "ms", 1.1);
    return 0;
}
