// Loading a 100 MB stylesheet through Load, as the window does it once the dialog has closed: the
// file read off the window's thread, then the list shown. How long the event loop stands still
// meanwhile, how soon the list has painted against the floor (reading the same file whole and
// finding its declarations' colons with memchr), and the memory the load takes beyond the file.
#include "../Figures.h"
#include "ColorListFile.h"
#include "ColorsForm.h"
#include "FormParts.h"
#include "LoopWatch.h"
#include "OffGuiThread.h"
#include "PaintCounter.h"
#include "ProcessStatus.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <string>

namespace {
constexpr qint64 FileBytes = 100 * 1024 * 1024;

// Custom properties that are no colors, with two colors at the ends.
bool WriteStylesheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(":root {\n  --first: #102030;\n");
    const QByteArray block = QByteArray("  --gap: 4px;\n").repeated(64 * 1024);
    while (file.size() < FileBytes)
        file.write(block);
    file.write("  --last: rgb(64 80 96);\n}\n");
    return file.error() == QFileDevice::NoError;
}

// The floor: the whole file in one read, its colons counted with memchr.
std::size_t ReadAndCount(const char *path)
{
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return 0;
    std::fseek(file, 0, SEEK_END);
    std::string bytes(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    std::size_t colons = 0;
    for (const char *at = bytes.data(), *end = at + bytes.size();
         (at = static_cast<const char *>(std::memchr(at, ':', end - at))); ++at)
        ++colons;
    return colons;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath("state")));
    const QString path = dir.filePath("large.css");
    if (!WriteStylesheet(path))
        return 1;
    const QByteArray nativePath = QFile::encodeName(path);

    TfrmColors form;
    TListBox *list = FORM_CONTROL(&form, colorlist);
    TPaintCounter paints(list->viewport());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    std::vector<double> loads;
    std::vector<double> floors;
    qint64 longestStall = 0;
    long peakGrowth = 0;
    bool read = true;
    const int rounds = BenchCount(5);
    for (int round = 0; round < rounds; ++round) {
        floors.push_back(Microseconds([&] { (void)ReadAndCount(nativePath.constData()); }));
        list->Assign({"#000000"});
        paints.WaitForPaint();
        malloc_trim(0);
        const long before = StatusKilobytes("VmRSS:");
        ResetResidentPeak();
        TLoopWatch watch;
        loads.push_back(Microseconds([&] {
            list->Assign(RunOffGuiThread([&path] { return ReadColorListFile(path); }));
            paints.WaitForPaint();
        }));
        longestStall = std::max(longestStall, watch.LongestStall());
        peakGrowth = std::max(peakGrowth, StatusKilobytes("VmHWM:") - before);
        read = read && list->Items() == TStringList {"#102030 first", "#405060 last"};
    }
    const double load = Median(loads) / 1000.0;
    const double floor = Median(floors) / 1000.0;
    std::printf("100 MB stylesheet: loaded and shown in %.0f ms, read and memchr %.0f ms (medians "
                "of %d); longest event loop stall %lld ms; peak memory growth %ld kB; colors %s\n",
                load, floor, rounds, (long long)longestStall, peakGrowth,
                read ? "read" : "NOT READ");
    PrintRatio("stylesheet of 100 MB, load until shown, vs read + memchr", load, floor, "ms", 3.0);
    PrintBound("stylesheet of 100 MB, load: longest event loop stall", double(longestStall), "ms",
               100);
    PrintRatio("stylesheet of 100 MB, load: peak memory growth vs the file's size",
               double(peakGrowth), double(FileBytes / 1024), "kB", 1.5);
    return read ? 0 : 1;
}
