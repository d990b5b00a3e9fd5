// Start-up to the first refresh of the program against a plain form of the same size with one
// push button and one line edit (the least any Qt Widgets form with text pays) and against Qt's
// color dialog, each until its first paint, and, as detail, against an empty Qt Widgets window of
// the same size; each started as a fresh process on the X server of $DISPLAY, in turn: time from
// the launch, and the peak memory until then. Start-up is judged against the form, memory
// against the dialog. The program starts in English (en_US), and in German in the same rounds,
// judged against English: its translations, the program's and Qt's, are loaded at start.
#include "../Figures.h"
#include "StartupRun.h"

#include <cstdlib>
#include <iterator>

namespace {
// The command started under the given locale, as a user of that language starts it.
std::optional<TStart> StartIn(const char *locale, const std::vector<std::string> &command)
{
    setenv("LC_ALL", locale, 1);
    const std::optional<TStart> start = Start(command);
    unsetenv("LC_ALL");
    return start;
}

constexpr const char *English = "en_US.UTF-8";
constexpr const char *German = "de_DE.UTF-8";
} // namespace

int main()
{
    const std::vector<std::string> program {HUEVANE_STARTUP};
    const std::optional<TStart> first = StartIn(English, program); // also warms the file cache
    if (!first || !StartIn(German, program)) {
        std::printf("bench_startup: the program did not report its first refresh\n");
        return 1;
    }
    const std::vector<std::string> dialog {REFERENCE_DIALOG};
    const std::vector<std::string> empty {REFERENCE_WINDOW, std::to_string(first->Width),
                                          std::to_string(first->Height), "startup"};
    const std::vector<std::string> form {REFERENCE_FORM, std::to_string(first->Width),
                                         std::to_string(first->Height)};
    for (const auto &reference : {dialog, empty, form}) {
        if (!Start(reference)) {
            std::printf("bench_startup: %s did not report its first paint\n",
                        reference.front().c_str());
            return 1;
        }
    }

    // Program in English, dialog, empty window, form, program in German, in turn.
    const std::vector<std::string> *commands[] {&program, &dialog, &empty, &form, &program};
    const char *locales[] {English, English, English, English, German};
    constexpr int Count = std::size(commands);
    std::vector<double> times[Count];
    std::vector<double> peaks[Count];
    const int rounds = BenchCount(9);
    for (int round = 0; round < rounds; ++round) {
        for (int which = 0; which < Count; ++which) {
            const std::optional<TStart> start = StartIn(locales[which], *commands[which]);
            if (!start)
                return 1;
            times[which].push_back(start->Milliseconds);
            peaks[which].push_back(start->PeakKilobytes);
        }
    }
    std::printf("start-up %.1f ms, %.0f kB peak; QColorDialog %.1f ms, %.0f kB peak; empty %d x %d "
                "window %.1f ms, %.0f kB peak; form %.1f ms, %.0f kB peak; start-up in German "
                "%.1f ms, %.0f kB peak (medians of %d)\n",
                Median(times[0]), Median(peaks[0]), Median(times[1]), Median(peaks[1]),
                first->Width, first->Height, Median(times[2]), Median(peaks[2]), Median(times[3]),
                Median(peaks[3]), Median(times[4]), Median(peaks[4]), rounds);
    PrintRatio("start-up to first refresh vs a form with a button and a line edit",
               Median(times[0]), Median(times[3]), "ms", 1.1);
    PrintRatio("start-up to first refresh in German vs in English", Median(times[4]),
               Median(times[0]), "ms", 1.05);
    PrintRatio("start-up peak memory vs QColorDialog's", Median(peaks[0]), Median(peaks[1]), "kB",
               1.05);
    PrintComparison("start-up to first refresh vs QColorDialog's first paint", Median(times[0]),
                    Median(times[1]), "ms");
    PrintComparison("start-up peak memory vs a form with a button and a line edit",
                    Median(peaks[0]), Median(peaks[3]), "kB");
    PrintComparison("start-up to first refresh vs empty window", Median(times[0]),
                    Median(times[2]), "ms");
    PrintComparison("start-up peak memory vs empty window", Median(peaks[0]), Median(peaks[2]),
                    "kB");
    return 0;
}
