// A capture tick of the shown window at every zoom, 1 to 8 (pointer, grab, stretch onto the image)
// against a bare grab of the same screen area, one of each in turn. Needs a real X server: the
// offscreen platform has no screen to grab.
#include "../Figures.h"
#include "CaptureArea.h"
#include "CapturePanel.h"
#include "ColorsForm.h"
#include "FormParts.h"
#include "Screen.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QtTest/QTest>

#include <cstdio>

namespace {
// Away from the window, so that every tick copies.
constexpr QPoint Pointer(900, 700);
// A color the screen does not show, to see that the ticks did copy.
constexpr QRgb Unseen = qRgb(1, 2, 3);

struct TTickTimes
{
    std::vector<double> Tick;
    std::vector<double> Grab;
};

TTickTimes Measure(TfrmColors &form, const QRect &area)
{
    TTickTimes times;
    QScreen *screen = QGuiApplication::primaryScreen();
    for (int sample = BenchCount(400); sample > 0; --sample) {
        times.Grab.push_back(Microseconds(
            [&] { screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()); }));
        times.Tick.push_back(
            Microseconds([&] { form.Capture().tcapTimer(FormPart<QTimer>(form, "tcap")); }));
        QApplication::processEvents(); // the image's repaint, outside the timings
    }
    return times;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::printf("bench_capture needs an X server (run it under tests/run-under-xvfb)\n");
        return 1;
    }
    TfrmColors form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QCursor::setPos(Pointer);
    QApplication::processEvents();

    const TQtScreen screen; // as the window reads it
    bool copied = true;
    for (int zoom = 1; zoom <= FORM_CONTROL(&form, czoom)->count(); ++zoom) {
        FORM_CONTROL(&form, czoom)->setCurrentIndex(zoom - 1);
        const QPoint pointer = screen.PointerPos();
        const QRect area = CaptureSource(pointer, FORM_CONTROL(&form, imcap)->size(), zoom,
                                         MonitorUnder(pointer, screen.Monitors()));
        FORM_CONTROL(&form, imcap)->PictureToDrawOn().fill(Unseen);
        Measure(form, area); // warm-up
        const TTickTimes times = Measure(form, area);
        copied = copied && FORM_CONTROL(&form, imcap)->Picture().pixel(0, 0) != Unseen;
        std::printf("zoom %d: tick %.1f us, grab of %d x %d %.1f us (medians of %zu)\n", zoom,
                    Median(times.Tick), area.width(), area.height(), Median(times.Grab),
                    times.Grab.size());
        const QByteArray what
            = QStringLiteral("capture tick, zoom %1, vs bare grab").arg(zoom).toUtf8();
        PrintRatio(what.constData(), Median(times.Tick), Median(times.Grab), "us", 1.3);
    }
    return copied ? 0 : 1;
}
