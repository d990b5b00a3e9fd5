// The cost of one repaint of each custom control: the picker's whole Paint (768 columns and three
// markers into its bitmap) and the palette's 216 cells, each set off by a setter with a new color.
#include "VelColorPick.h"
#include "VelSafePalette.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr int Samples = 2000;

// Median time of one call, in microseconds; `repaint(i)` must repaint for every i.
double MedianMicroseconds(const std::function<void(int sample)> &repaint)
{
    std::vector<qint64> times(Samples);
    QElapsedTimer timer;
    for (int sample = 0; sample < Samples; ++sample) {
        timer.start();
        repaint(sample);
        times[sample] = timer.nsecsElapsed();
    }
    std::nth_element(times.begin(), times.begin() + Samples / 2, times.end());
    return double(times[Samples / 2]) / 1000.0;
}

void Report(const char *what, double microseconds)
{
    std::printf("%-52s %8.2f us (median of %d)\n", what, microseconds, Samples);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    // Two colors in turn, so that every setter call differs from the stored value and repaints.
    const TColor pickerColors[] = {RGB(10, 100, 200), RGB(200, 100, 10)};
    TVelColorPick picker;
    int changes = 0;
    picker.OnChange = [&](QObject *) { ++changes; };
    Report("picker: setColor, one full repaint",
           MedianMicroseconds([&](int i) { picker.setColor(pickerColors[i % 2]); }));
    picker.setSafeColors(true);
    Report("picker: setColor, one full repaint, web-safe bars",
           MedianMicroseconds([&](int i) { picker.setColor(pickerColors[i % 2]); }));

    const TColor paletteColors[] = {RGB(51, 153, 204), RGB(255, 255, 255)};
    TVelSafePalette palette;
    Report("palette: setColor, one full repaint",
           MedianMicroseconds([&](int i) { palette.setColor(paletteColors[i % 2]); }));

    std::printf("(%d picker changes raised for %d repaints)\n", changes, 2 * Samples + 1);
    return 0;
}
