// The program left alone on an Xvfb server of its own, banner running and capture stopped: its CPU
// and the server's over ten seconds, against a reference window that only animates a banner-sized
// slice every 12 ms; then the program with its window unmapped. Then the program with its banner
// resting (stopped by the user, in its settings file), against Qt's color dialog left open: CPU
// as before, and how often the program wakes up. In turn, several rounds, one program at a time.
// The programs see settings folders of the benchmark's own and no session bus, so no desktop
// settings either.
#include "../Figures.h"
#include "../Processes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
const int Rounds = BenchCount(3);
const int SettleSeconds = BenchCount(3);
const int MeasureSeconds = BenchCount(10);

std::string Output(const std::string &command)
{
    std::string text;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        pclose(pipe);
    }
    return text;
}

struct TIdle
{
    double CpuPercent; // of the program and the X server together, of one core
    double WakeupsPerSecond; // of the program alone
};

// The program and the X server over MeasureSeconds.
TIdle Idle(pid_t program, pid_t server)
{
    const auto used = [&] { return CpuNanoseconds(program) + CpuNanoseconds(server); };
    const long long before = used();
    const long long switchesBefore = ContextSwitches(program);
    const long long start = MonotonicNanoseconds();
    sleep(MeasureSeconds);
    const double seconds = double(MonotonicNanoseconds() - start) / 1e9;
    return {100.0 * double(used() - before) / (seconds * 1e9),
            double(ContextSwitches(program) - switchesBefore) / seconds};
}

double CpuPercent(pid_t program, pid_t server)
{
    return Idle(program, server).CpuPercent;
}

// The window of a program, once it is shown; empty if it never is.
std::string WindowOf(pid_t pid)
{
    std::string window = Output("xdotool search --sync --onlyvisible --pid " + std::to_string(pid)
                                + " 2>/dev/null | head -n 1");
    while (!window.empty() && (window.back() == '\n'))
        window.pop_back();
    return window;
}

// The resting program's settings: the banner stopped.
bool WriteStoppedBanner(const QString &configHome)
{
    QDir().mkpath(configHome + "/huevane");
    QFile file(configHome + "/huevane/huevane.conf");
    return file.open(QIODevice::WriteOnly) && file.write("[Banner]\nAnimation=stop\n") > 0;
}

// Runs a program until its window shows, lets it settle, measures it alone; -1 where it never
// shows.
TIdle LeftAlone(const std::vector<std::string> &command, pid_t server)
{
    const pid_t pid = Spawn(command);
    if (WindowOf(pid).empty()) {
        Stop(pid);
        return {-1, -1};
    }
    sleep(SettleSeconds);
    const TIdle idle = Idle(pid, server);
    Stop(pid);
    return idle;
}
} // namespace

int main()
{
    const pid_t server = XvfbServerPid();
    if (server <= 0 || CpuNanoseconds(server) < 0) {
        std::printf("bench_idle: no Xvfb server of its own (run it under tests/run-under-xvfb)\n");
        return 1;
    }
    const QTemporaryDir homes;
    const QString animating = homes.filePath("animating");
    const QString resting = homes.filePath("resting");
    if (!homes.isValid() || !WriteStoppedBanner(resting))
        return 1;
    setenv("DBUS_SESSION_BUS_ADDRESS", qPrintable("unix:path=" + homes.filePath("no-bus")), 1);
    std::vector<double> program;
    std::vector<double> reference;
    std::vector<double> unexposed;
    std::vector<double> restingCpu, restingWakeups, dialogCpu, dialogWakeups;
    std::string size;
    for (int round = 0; round < Rounds; ++round) {
        setenv("XDG_CONFIG_HOME", qPrintable(animating), 1);
        const pid_t huevane = Spawn({HUEVANE_PROGRAM});
        const std::string window = WindowOf(huevane);
        if (window.empty()) {
            Stop(huevane);
            return 1;
        }
        sleep(SettleSeconds);
        size = Output("xdotool getwindowgeometry " + window + " | sed -n 's/.*Geometry: //p'");
        program.push_back(CpuPercent(huevane, server));
        Output("xdotool windowunmap --sync " + window);
        sleep(1);
        unexposed.push_back(CpuPercent(huevane, server));
        Stop(huevane);

        const std::size_t by = size.find('x');
        const pid_t slice = Spawn({REFERENCE_WINDOW, size.substr(0, by),
                                   std::to_string(std::atoi(size.c_str() + by + 1)), "banner"});
        if (WindowOf(slice).empty()) {
            Stop(slice);
            return 1;
        }
        sleep(SettleSeconds);
        reference.push_back(CpuPercent(slice, server));
        Stop(slice);

        setenv("XDG_CONFIG_HOME", qPrintable(resting), 1);
        const TIdle rest = LeftAlone({HUEVANE_PROGRAM}, server);
        const TIdle dialog = LeftAlone({REFERENCE_DIALOG, "idle"}, server);
        if (rest.CpuPercent < 0 || dialog.CpuPercent < 0)
            return 1;
        restingCpu.push_back(rest.CpuPercent);
        restingWakeups.push_back(rest.WakeupsPerSecond);
        dialogCpu.push_back(dialog.CpuPercent);
        dialogWakeups.push_back(dialog.WakeupsPerSecond);
    }
    for (int round = 0; round < Rounds; ++round)
        std::printf(
            "round %d: program %.2f %%, reference %.2f %%, unmapped %.2f %%; resting %.3f %% "
            "and %.1f wake-ups/s, QColorDialog %.3f %% and %.1f wake-ups/s\n",
            round + 1, program[round], reference[round], unexposed[round], restingCpu[round],
            restingWakeups[round], dialogCpu[round], dialogWakeups[round]);
    std::printf("idle, program and X server: %.2f %% of a core; reference slice window (%s): "
                "%.2f %%; unmapped: %.2f %% (medians of %d, %d s each)\n",
                Median(program), size.substr(0, size.find('\n')).c_str(), Median(reference),
                Median(unexposed), Rounds, MeasureSeconds);
    PrintRatio("idle CPU, program + X server, vs animated slice", Median(program),
               Median(reference), "%", 1.0);
    PrintBound("idle CPU, window unmapped, program + X server", Median(unexposed), "%", 0.5);
    PrintBound("idle CPU, banner resting, program + X server", Median(restingCpu), "%", 0.05);
    PrintBound("idle CPU, QColorDialog + X server (reference)", Median(dialogCpu), "%", 0.05);
    PrintBound("idle wake-ups, banner resting, program", Median(restingWakeups), "/s", 1);
    PrintBound("idle wake-ups, QColorDialog (reference)", Median(dialogWakeups), "/s", 1);
    return 0;
}
