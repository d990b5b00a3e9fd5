// The program left alone on an Xvfb server of its own, banner running and capture stopped: its CPU
// and the server's over ten seconds, against a reference window that only animates a banner-sized
// slice every 12 ms; then the program with its window unmapped. In turn, several rounds, one
// program at a time.
#include "../Figures.h"
#include "../Processes.h"

#include <cstdio>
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

// CPU of the program and of the X server together over MeasureSeconds, in percent of one core.
double CpuPercent(pid_t program, pid_t server)
{
    const auto used = [&] { return CpuNanoseconds(program) + CpuNanoseconds(server); };
    const long long before = used();
    const long long start = MonotonicNanoseconds();
    sleep(MeasureSeconds);
    return 100.0 * double(used() - before) / double(MonotonicNanoseconds() - start);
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
} // namespace

int main()
{
    const pid_t server = XvfbServerPid();
    if (server <= 0 || CpuNanoseconds(server) < 0) {
        std::printf("bench_idle: no Xvfb server of its own (run it under tests/run-under-xvfb)\n");
        return 1;
    }
    std::vector<double> program;
    std::vector<double> reference;
    std::vector<double> unexposed;
    std::string size;
    for (int round = 0; round < Rounds; ++round) {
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
    }
    for (int round = 0; round < Rounds; ++round)
        std::printf("round %d: program %.2f %%, reference %.2f %%, unmapped %.2f %%\n", round + 1,
                    program[round], reference[round], unexposed[round]);
    std::printf("idle, program and X server: %.2f %% of a core; reference slice window (%s): "
                "%.2f %%; unmapped: %.2f %% (medians of %d, %d s each)\n",
                Median(program), size.substr(0, size.find('\n')).c_str(), Median(reference),
                Median(unexposed), Rounds, MeasureSeconds);
    PrintRatio("idle CPU, program + X server, vs animated slice", Median(program),
               Median(reference), "%", 1.0);
    PrintBound("idle CPU, window unmapped, program + X server", Median(unexposed), "%", 0.5);
    return 0;
}
