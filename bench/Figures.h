#pragma once

// What every benchmark shares: medians, and the lines that scripts/bench gathers into its table.
// Anything else a benchmark prints is detail for the curious.

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <vector>

// How many rounds, samples or seconds a benchmark takes: `full` normally, 1 when scripts/bench
// --quick only shows that the benchmarks still run (HUEVANE_BENCH_QUICK set).
inline int BenchCount(int full)
{
    return qEnvironmentVariableIsSet("HUEVANE_BENCH_QUICK") ? 1 : full;
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 != 0)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2.0;
}

// Microseconds that work takes, once.
template<typename Work> double Microseconds(Work &&work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1000.0;
}

// A row of the table: the figure against its reference from the same run, to be at most `limit`
// times the reference.
inline void PrintRatio(const char *what, double figure, double reference, const char *unit,
                       double limit)
{
    std::printf("FIGURE\t%s\t%.4g\t%s\t%.4g\t%g\n", what, figure, unit, reference, limit);
    std::fflush(stdout);
}

// A row of the table that compares without a target, to show what a targeted figure leaves out.
inline void PrintComparison(const char *what, double figure, double reference, const char *unit)
{
    std::printf("FIGURE\t%s\t%.4g\t%s\t%.4g\t\n", what, figure, unit, reference);
    std::fflush(stdout);
}

// A row of the table whose target is an absolute bound rather than a ratio.
inline void PrintBound(const char *what, double figure, const char *unit, double limit)
{
    std::printf("FIGURE\t%s\t%.4g\t%s\t\t%g\n", what, figure, unit, limit);
    std::fflush(stdout);
}
