// How much one banner step costs: the copy of 150 x 150 pixels, from the picture as stored and
// from the picture converted at load, and a whole repaint of the box on the current platform.
#include "BannerOffsets.h"
#include "BannerPicture.h"
#include "PaintBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {
// Passes over the whole run of steps; more passes steady the average and lengthen the run in
// proportion.
constexpr int Loops = 50;

// Steps count from 1 to BannerStepCount inclusive, and the result is a plain mean. If there were
// 100 steps, 50 loops would draw 5000, and 40 ms in total would print as 8.00 us/step.
void Report(const char *what, const std::function<void(int step)> &drawStep)
{
    QElapsedTimer timer;
    timer.start();
    for (int loop = 0; loop < Loops; ++loop)
        for (int step = 1; step <= BannerStepCount; ++step)
            drawStep(step);
    const double perStep = double(timer.nsecsElapsed()) / 1000.0 / (Loops * BannerStepCount);
    std::printf("%-58s %8.2f us/step\n", what, perStep);
}

void ReportCopy(const char *what, const QImage &picture, QImage::Format surfaceFormat)
{
    // The surface and its painter are set up before Report starts its clock, so only the drawing
    // counts. The surface is declared first because it must outlive the painter.
    QImage surface(BannerViewRows, BannerViewRows, surfaceFormat);
    QPainter canvas(&surface);
    Report(what, [&](int step) { DrawBannerStep(canvas, picture, step); });
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    QElapsedTimer timer;
    timer.start();
    const QImage picture = LoadBannerPicture();
    std::printf("%-58s %8.2f ms\n", "load and convert the picture", timer.nsecsElapsed() / 1e6);
    const QImage stored(QStringLiteral(":/HEHE"));

    // The first two copies differ only in their source, which shows what converting at load saves
    // per step; the third changes only the surface format.
    ReportCopy("copy, stored 8-bit picture -> ARGB32 premultiplied", stored,
               QImage::Format_ARGB32_Premultiplied);
    ReportCopy("copy, converted picture -> ARGB32 premultiplied", picture,
               QImage::Format_ARGB32_Premultiplied);
    ReportCopy("copy, converted picture -> RGB32", picture, QImage::Format_RGB32);

    TPaintBox box;
    box.resize(BannerViewRows, BannerViewRows);
    int paints = 0;
    // The paint handler gets no step number, so the step travels in Tag.
    box.OnPaint = [&](QObject *, QPainter &canvas) {
        DrawBannerStep(canvas, picture, box.Tag);
        ++paints;
    };
    box.show();
    // The window handle exists only once the box is shown, and a repaint before exposure need not
    // reach OnPaint.
    while (!box.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Report(qPrintable(QStringLiteral("repaint of the box on the %1 platform")
                          .arg(QGuiApplication::platformName())),
           [&](int step) {
               box.Tag = step;
               // Unlike update(), repaint() paints before it returns and is not merged with
               // others, so each step pays for its own paint.
               box.repaint();
           });
    std::printf("(%d of %d repaints reached the box)\n", paints, Loops * BannerStepCount);
    return 0;
}
