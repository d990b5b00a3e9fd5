// The search for the nearest passing color, as the contrast window makes it for a new color: the
// color's lightness line, then the nearest color on it for each of the three minimum ratios,
// against white. Colors from the whole cube, the same ones every run.
#include "../Figures.h"
#include "Contrast.h"

#include <random>

int main()
{
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> channel(0, 255);
    std::vector<double> times;
    int found = 0;
    for (int sample = 0; sample < BenchCount(3000); ++sample) {
        const TColorChannels color {channel(random), channel(random), channel(random)};
        times.push_back(Microseconds([&] {
            const TLightnessLine line(color);
            for (int minimum : {300, 450, 700})
                found += line.NearestPassing({255, 255, 255}, minimum).has_value();
        }) / 1000);
    }
    std::sort(times.begin(), times.end());
    const double slowest = times.back();
    const double p95 = times[times.size() * 95 / 100];
    std::printf("nearest passing color: median %.3f ms, 95th percentile %.3f ms, slowest %.3f ms "
                "over %zu colors (%d suggestions found)\n",
                Median(times), p95, slowest, times.size(), found);
    PrintBound("nearest passing color search per color, 95th percentile", p95, "ms", 1);
    return 0;
}
