// How a list of one million codes behaves: writing and reading the file, filling a shown list
// until it has painted, scrolling it, and the memory each item costs.
#include "Color.h"
#include "ColorListDrawing.h"
#include "ColorListFile.h"
#include "ListBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {
constexpr int ItemCount = 1'000'000;
constexpr int ScrollSteps = 200;

// Resident memory of this process in kB, once the allocator has handed back what it keeps free
// (grown and released buffers would otherwise count as the list's).
long ResidentKilobytes()
{
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

std::vector<std::string> Codes()
{
    std::vector<std::string> codes;
    codes.reserve(ItemCount);
    for (int i = 0; i < ItemCount; ++i) {
        const int color = static_cast<int>((i * 2654435761u) & 0xFFFFFFu);
        codes.push_back(ColorCode(color & 0xFF, (color >> 8) & 0xFF, color >> 16));
    }
    return codes;
}

// Processes events until the list's viewport has painted at least once more.
class TPaintWatch : public QObject
{
public:
    explicit TPaintWatch(QWidget *viewport) { viewport->installEventFilter(this); }

    void WaitForPaint()
    {
        const int before = Paints;
        while (Paints == before)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }

private:
    int Paints = 0;
};

double Milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("million.clr");

    TListBox list;
    list.OnDrawItem
        = [](TListBox *control, int index, const QRect &rect, TOwnerDrawState, TCanvas &canvas) {
              DrawColorListRow(canvas, rect, control->Item(index), index == control->ItemIndex());
          };
    list.resize(209, 300);
    TPaintWatch watch(list.viewport());
    list.show();
    watch.WaitForPaint();

    QElapsedTimer timer;
    timer.start();
    WriteColorListFile(path, Codes());
    std::printf("%-44s %9.1f ms (%lld bytes)\n", "build and save 1,000,000 codes",
                Milliseconds(timer), static_cast<long long>(QFile(path).size()));

    const long residentBefore = ResidentKilobytes();
    timer.restart();
    std::vector<std::string> items = ReadColorListFile(path);
    const double readTime = Milliseconds(timer);
    const long residentRead = ResidentKilobytes();
    timer.restart();
    list.Assign(std::move(items));
    watch.WaitForPaint();
    const double fillTime = Milliseconds(timer);
    const long residentAfter = ResidentKilobytes();
    std::printf("%-44s %9.1f ms\n", "read the file", readTime);
    std::printf("%-44s %9.1f ms\n", "assign to the shown list until painted", fillTime);
    std::printf("%-44s %9.1f ms\n", "load in all", readTime + fillTime);
    std::printf("%-44s %9.1f bytes (resident %ld kB -> %ld kB read -> %ld kB shown)\n",
                "memory per item", (residentAfter - residentBefore) * 1024.0 / list.Count(),
                residentBefore, residentRead, residentAfter);

    QScrollBar *bar = list.verticalScrollBar();
    timer.restart();
    for (int step = 1; step <= ScrollSteps; ++step) {
        bar->setValue(bar->maximum() / ScrollSteps * step);
        watch.WaitForPaint();
    }
    std::printf("%-44s %9.3f ms\n", "scroll far and repaint, per step",
                Milliseconds(timer) / ScrollSteps);
    timer.restart();
    for (int step = 0; step < ScrollSteps; ++step) {
        bar->setValue(bar->value() - 1);
        watch.WaitForPaint();
    }
    std::printf("%-44s %9.3f ms\n", "scroll one row and repaint, per step",
                Milliseconds(timer) / ScrollSteps);
    return 0;
}
