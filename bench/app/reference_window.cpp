// The reference of the whole-program benchmarks: an empty Qt Widgets window of a given size.
//   reference_window WIDTH HEIGHT startup LAUNCH_NS: reports its first paint (see Processes.h).
//   reference_window WIDTH HEIGHT banner: shows a 150 x 150 slice of a 150 x 660 picture in its
//   bottom right corner and moves it every 12 ms, repainting the slice at every tick.
#include "../Processes.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {
constexpr int SliceSize = 150;
constexpr int PictureHeight = 660;
constexpr int TickMilliseconds = 12;

class TEmptyWindow : public QWidget
{
public:
    const char *Launch = nullptr;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (Launch)
            ReportStartupAndExit(Launch, width(), height());
    }
};

class TSlice : public QWidget
{
public:
    explicit TSlice(QWidget *parent)
        : QWidget(parent), Picture(SliceSize, PictureHeight, QImage::Format_RGB32)
    {
        Picture.fill(Qt::darkCyan); // a copy costs the same whatever the pixels
        resize(SliceSize, SliceSize);
        connect(&Timer, &QTimer::timeout, this, [this] {
            Row = (Row + 1) % (PictureHeight - SliceSize + 1);
            update();
        });
        Timer.setTimerType(Qt::PreciseTimer);
        Timer.start(TickMilliseconds);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).drawImage(QPoint(0, 0), Picture, QRect(0, Row, SliceSize, SliceSize));
    }

private:
    QImage Picture;
    QTimer Timer;
    int Row = 0;
};
} // namespace

int main(int argc, char **argv)
{
    const bool startup = argc == 5 && std::strcmp(argv[3], "startup") == 0;
    const bool banner = argc == 4 && std::strcmp(argv[3], "banner") == 0;
    if (!startup && !banner)
        return 2;
    QApplication app(argc, argv);
    TEmptyWindow window;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    if (startup)
        window.Launch = argv[4];
    else
        (new TSlice(&window))->move(window.width() - SliceSize, window.height() - SliceSize);
    window.show();
    return QApplication::exec();
}
