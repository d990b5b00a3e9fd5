// What one capture tick costs, against its 250 ms interval: the stretch alone at every zoom, and
// whole ticks (grab and stretch) through Qt's screen grabbing on the current platform.
#include "CaptureArea.h"
#include "Image.h"
#include "Screen.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {
constexpr QSize PictureSize(133, 126);
constexpr int Loops = 2000;

void Report(const char *what, const std::function<void()> &tick)
{
    QElapsedTimer timer;
    timer.start();
    for (int loop = 0; loop < Loops; ++loop)
        tick();
    std::printf("%-52s %8.2f us/tick\n", what, double(timer.nsecsElapsed()) / 1000.0 / Loops);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QImage picture(PictureSize, QImage::Format_RGB32);
    for (int zoom = 1; zoom <= 8; ++zoom) {
        const QRect source = CaptureSource(QPoint(500, 400), PictureSize, zoom, QSize(1024, 768));
        QImage pixels(source.size(), QImage::Format_RGB32);
        pixels.fill(qRgb(zoom, 2, 3));
        Report(qPrintable(QStringLiteral("stretch %1 x %2 onto 133 x 126 (zoom %3)")
                              .arg(source.width())
                              .arg(source.height())
                              .arg(zoom)),
               [&] { StretchOnto(pixels, picture); });
    }

    TQtScreen screen;
    TImage image;
    image.resize(PictureSize);
    const QString platform = QGuiApplication::platformName();
    for (const int zoom : {1, 8})
        Report(
            qPrintable(QStringLiteral("tick on the %1 platform (zoom %2)").arg(platform).arg(zoom)),
            [&] { CaptureTick(screen, QRect(), zoom, image); });
    const QRect everywhere(QPoint(-100000, -100000), QPoint(100000, 100000));
    Report("tick with the pointer over the window",
           [&] { CaptureTick(screen, everywhere, 1, image); });
    std::printf("(the picture was %s)\n", image.HasPicture() ? "written" : "never written");
    return 0;
}
