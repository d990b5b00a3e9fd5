// A drag step on the picker of the shown window (a mouse move to a new column, with the refresh
// it causes and the nested ones) against Qt's own color dialog taking the same colors, one step
// of each in turn. The user sees a step when the screen shows it: the figure with a target runs
// until both windows have repainted. The synchronous work alone is a detail: the dialog paints
// inside its setter, while the window leaves its painting to the event loop.
#include "../Figures.h"
#include "ColorsForm.h"
#include "ContrastWindow.h"
#include "FormParts.h"

#include <QApplication>
#include <QColorDialog>
#include <QMouseEvent>
#include <QtTest/QTest>

#include <cstdio>
#include <numeric>

namespace {
constexpr int Green = 100;
constexpr int Blue = 50;
constexpr int RedBandRow = 5;

// Columns 0..255 and back, so that every step moves to another column.
int ColumnAt(int step)
{
    const int phase = step % 510;
    return phase < 256 ? phase : 510 - phase;
}

void SendMouse(QWidget *target, QEvent::Type type, int x, Qt::MouseButton button)
{
    const QPointF local(x, RedBandRow);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

struct TStepTimes
{
    std::vector<double> Drag;
    std::vector<double> Dialog;
};

// One drag step and one dialog step per column, interleaved; `settle` runs inside each timing.
template<typename Settle> TStepTimes Measure(TfrmColors &form, QColorDialog &dialog, Settle settle)
{
    TStepTimes times;
    for (int step = 1; step <= BenchCount(8) * 510; ++step) {
        const int x = ColumnAt(step);
        times.Drag.push_back(Microseconds([&] {
            SendMouse(FORM_CONTROL(&form, clrpick), QEvent::MouseMove, x, Qt::NoButton);
            settle();
        }));
        times.Dialog.push_back(Microseconds([&] {
            dialog.setCurrentColor(QColor(x, Green, Blue));
            settle();
        }));
    }
    return times;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    TfrmColors form;
    form.show();
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowExposed(&dialog))
        return 1;
    FORM_CONTROL(&form, clrpick)->setColor(RGB(0, Green, Blue));
    SendMouse(FORM_CONTROL(&form, clrpick), QEvent::MouseButtonPress, 0, Qt::LeftButton);
    QApplication::processEvents();

    Measure(form, dialog, [] {}); // warm-up: caches, fonts, first-time allocations
    const TStepTimes alone = Measure(form, dialog, [] {});
    const TStepTimes painted = Measure(form, dialog, [] { QApplication::processEvents(); });

    // The same drag, until repainted, with the contrast window open and following the color, in
    // blocks taken in turn with it closed.
    form.ContrastAction()->trigger();
    TContrastWindow *contrast = form.ContrastWindow();
    std::vector<double> withContrast;
    std::vector<double> withoutContrast;
    for (int block = 0; block < BenchCount(16) * 2; ++block) {
        const bool open = block % 2 == 1;
        contrast->setVisible(open);
        QApplication::processEvents();
        for (int step = 1; step <= 255; ++step) {
            const int x = ColumnAt(step + block * 255);
            (open ? withContrast : withoutContrast).push_back(Microseconds([&] {
                SendMouse(FORM_CONTROL(&form, clrpick), QEvent::MouseMove, x, Qt::NoButton);
                QApplication::processEvents();
            }));
        }
    }
    const bool contrastFollowed = contrast->SideColor(TContrastWindow::Text)
        == SplitRGB(FORM_CONTROL(&form, clr)->Color());
    SendMouse(FORM_CONTROL(&form, clrpick), QEvent::MouseButtonRelease, 0, Qt::LeftButton);

    const bool followed = FORM_CONTROL(&form, btnCc)->text() == QStringLiteral("#006432")
        && dialog.currentColor() == QColor(0, Green, Blue);
    std::printf("drag step %.1f us, dialog %.1f us; until painted %.1f us, dialog %.1f us "
                "(medians of %zu; window and dialog %s the colors)\n",
                Median(alone.Drag), Median(alone.Dialog), Median(painted.Drag),
                Median(painted.Dialog), alone.Drag.size(), followed ? "followed" : "LOST");
    PrintRatio("drag step vs QColorDialog::setCurrentColor, both until repainted",
               Median(painted.Drag), Median(painted.Dialog), "us", 0.8);
    PrintComparison("drag step vs setCurrentColor, synchronous work alone", Median(alone.Drag),
                    Median(alone.Dialog), "us");
    const auto mean = [](const std::vector<double> &times) {
        return std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    };
    std::printf("drag step with the contrast window open %.1f us, closed %.1f us (medians of %zu; "
                "means %.1f and %.1f us, the window's refresh once a frame counted in; the window "
                "%s the color)\n",
                Median(withContrast), Median(withoutContrast), withContrast.size(),
                mean(withContrast), mean(withoutContrast), contrastFollowed ? "followed" : "LOST");
    PrintRatio("drag step with the contrast window open vs closed, both until repainted",
               Median(withContrast), Median(withoutContrast), "us", 1.1);
    return followed && contrastFollowed ? 0 : 1;
}
