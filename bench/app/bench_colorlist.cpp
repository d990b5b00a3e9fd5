// Loading a color list file of a million codes into the shown window until the list has painted,
// against the floor: reading the same file and finding its line ends with memchr. Interleaved,
// medians of several rounds. Then the memory an item costs beyond its own bytes, scrolling, and
// Add to the unsaved list: how long the event loop stands still, how soon the kept file is
// complete, and the memory keeping it takes.
#include "../Figures.h"
#include "ColorListFile.h"
#include "ColorListText.h"
#include "ColorsForm.h"
#include "FormParts.h"
#include "LoopWatch.h"
#include "PaintCounter.h"
#include "ProcessStatus.h"
#include "UserListFolder.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {
constexpr int ItemCount = 1'000'000;
constexpr int ScrollSteps = 200;

// Resident memory of this process in kB, once the allocator has handed back what it keeps free
// (grown and released buffers would otherwise count as the list's).
long ResidentKilobytes()
{
    malloc_trim(0);
    return StatusKilobytes("VmRSS:");
}

long long FileSize(const QByteArray &path)
{
    struct stat status {};
    return stat(path.constData(), &status) == 0 ? status.st_size : -1;
}

// Runs the event loop until the file has the size, or for ten seconds; true when it has.
bool WaitForSize(const QByteArray &path, long long size)
{
    QElapsedTimer clock;
    clock.start();
    while (FileSize(path) != size) {
        if (clock.elapsed() > 10000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Distinct codes, so that nothing downstream can share equal items.
TStringList Codes()
{
    TStringList codes;
    for (int i = 0; i < ItemCount; ++i) {
        const unsigned color = (i * 2654435761u) & 0xFFFFFFu;
        codes.push_back(ColorCode(color & 0xFF, (color >> 8) & 0xFF, color >> 16));
    }
    return codes;
}

// The floor: the whole file in one read, then its lines found with memchr.
std::vector<std::string_view> ReadAndSplit(const char *path, std::string &bytes)
{
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return {};
    std::fseek(file, 0, SEEK_END);
    bytes.resize(static_cast<std::size_t>(std::ftell(file)));
    std::rewind(file);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    std::vector<std::string_view> lines;
    const char *at = bytes.data();
    const char *end = at + bytes.size();
    while (at < end) {
        const auto *lineEnd = static_cast<const char *>(std::memchr(at, '\n', end - at));
        const char *stop = lineEnd ? lineEnd : end;
        lines.emplace_back(at, stop - at - (stop > at && stop[-1] == '\r' ? 1 : 0));
        at = stop + 1;
    }
    return lines;
}

// Milliseconds per scroll step until painted; `position` gives the bar's value at each step.
template<typename Position>
double ScrollMilliseconds(QScrollBar *bar, TPaintCounter &watch, Position position)
{
    return Microseconds([&] {
               for (int step = 1; step <= ScrollSteps; ++step) {
                   bar->setValue(position(step));
                   watch.WaitForPaint();
               }
           })
        / 1000.0 / ScrollSteps;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The window keeps its unsaved list here, not in the user's state folder.
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath("state")));
    const QString path = dir.filePath("million.clr");
    WritePaletteFile(path, TPaletteFormat::ColorList, Codes());
    const QByteArray nativePath = path.toLocal8Bit();

    TfrmColors form;
    TListBox *list = FORM_CONTROL(&form, colorlist);
    TPaintCounter watch(list->viewport());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    std::vector<double> reads;
    std::vector<double> shows;
    std::vector<double> loads;
    std::vector<double> floors;
    std::size_t floorLines = 0;
    const int rounds = BenchCount(7);
    for (int round = 0; round < rounds; ++round) {
        std::string bytes;
        std::vector<std::string_view> lines;
        floors.push_back(
            Microseconds([&] { lines = ReadAndSplit(nativePath.constData(), bytes); }));
        floorLines = lines.size();
        lines = {};
        bytes = {};
        list->Clear();
        watch.WaitForPaint();
        TStringList items;
        reads.push_back(Microseconds([&] { items = ReadColorListFile(path); }));
        shows.push_back(Microseconds([&] {
            list->Assign(std::move(items));
            watch.WaitForPaint();
        }));
        loads.push_back(reads.back() + shows.back());
    }
    const double load = Median(loads) / 1000.0;
    const double floor = Median(floors) / 1000.0;
    std::printf("load %.1f ms (read %.1f, show %.1f), read and memchr %.1f ms (medians of %d; "
                "%d items, %zu lines)\n",
                load, Median(reads) / 1000.0, Median(shows) / 1000.0, floor, rounds, list->Count(),
                floorLines);
    PrintRatio("color list load, 1M codes, vs read + memchr", load, floor, "ms", 3.0);

    const long loaded = ResidentKilobytes();
    std::size_t ownBytes = 0;
    for (const std::string &item : list->Items())
        ownBytes += item.size();
    const int count = list->Count();
    list->Clear();
    watch.WaitForPaint();
    const long cleared = ResidentKilobytes();
    const double perItem = ((loaded - cleared) * 1024.0 - double(ownBytes)) / count;
    std::printf("resident %ld kB loaded, %ld kB cleared; items' own bytes %zu\n", loaded, cleared,
                ownBytes);
    PrintBound("color list memory per item beyond its bytes", perItem, "B", 64);

    list->Assign(ReadColorListFile(path));
    watch.WaitForPaint();
    QScrollBar *bar = list->verticalScrollBar();
    const int stride = bar->maximum() / ScrollSteps;
    const double far = ScrollMilliseconds(bar, watch, [&](int step) { return stride * step; });
    const double oneRow = ScrollMilliseconds(bar, watch, [&](int) { return bar->value() - 1; });
    std::printf("scroll far and repaint %.3f ms, one row %.3f ms (per step)\n", far, oneRow);

    // The list differs from the start list, so it is kept; each Add keeps it again, whole.
    const QByteArray kept = QFile::encodeName(KeptColorListPath());
    const auto keptSize = [list] {
        return static_cast<long long>(JoinColorList(list->Items()).size());
    };
    std::vector<double> keptTimes;
    qint64 longestStall = 0;
    bool keptComplete = true;
    const long beforeAdd = ResidentKilobytes();
    ResetResidentPeak();
    for (int round = 0; round < rounds && keptComplete; ++round) {
        const long long size = keptSize() + 9; // "#RRGGBB" and CR LF
        TLoopWatch watch;
        QElapsedTimer clock;
        clock.start();
        FORM_CONTROL(&form, btnAdd)->click();
        keptComplete = WaitForSize(kept, size);
        keptTimes.push_back(double(clock.nsecsElapsed()) / 1e6);
        longestStall = std::max(longestStall, watch.LongestStall());
    }
    const long peak = StatusKilobytes("VmHWM:");
    QFile keptFile(QString::fromLocal8Bit(kept));
    keptComplete = keptComplete && keptFile.open(QIODevice::ReadOnly)
        && keptFile.readAll().toStdString() == JoinColorList(list->Items());
    const double join = Microseconds([list] { (void)JoinColorList(list->Items()); }) / 1000.0;
    std::printf("Add to a kept list of %d items: to kept file %.0f ms (median of %zu), longest "
                "event loop stall %lld ms; the list's text, taken once per burst of changes and "
                "at Load and Save, %.1f ms; resident %ld kB before, peak %ld kB; kept file %s\n",
                list->Count(), Median(keptTimes), keptTimes.size(), (long long)longestStall, join,
                beforeAdd, peak, keptComplete ? "complete" : "NOT COMPLETE");
    PrintBound("color list of 1M codes, Add: longest event loop stall", double(longestStall), "ms",
               100);
    PrintBound("color list of 1M codes, Add until the kept file is complete", Median(keptTimes),
               "ms", 1000);
    PrintComparison("color list of 1M codes, Add: peak memory growth while kept vs the list's own",
                    double(peak - beforeAdd), double(loaded - cleared), "kB");
    return count == ItemCount && floorLines == std::size_t(ItemCount) && keptComplete ? 0 : 1;
}
