#include "ColorsForm.h"

#include "CaptureArea.h"
#include "CaptureOverlay.h"
#include "ErrorReport.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

// Under Wayland a client may read neither the screen nor the pointer: one still of the desktop,
// shown full screen on every monitor to pick from. KWin gives each monitor's still itself to a
// program its desktop file grants that; elsewhere, or when refused, the desktop portal gives one
// image of the whole desktop; where it will not, the desktop's own color picker.

void TfrmColors::StartStillCapture()
{
    QStringList names;
    for (const QScreen *screen : QGuiApplication::screens())
        names.append(screen->name());
    // Not KWin, or not granted: the next way at once, quietly, as nothing is wrong.
    CaptureKWin->CaptureScreens(
        names, [this](const QList<QImage> &stills) { RunGuarded([&] { ShowStills(stills); }); },
        [this](const QString &) { RunGuarded([&] { ScreenshotThroughPortal(); }); });
}

void TfrmColors::ScreenshotThroughPortal()
{
    CapturePortal->Screenshot(
        [this](const QImage &still) { RunGuarded([&] { ShowStill(still); }); },
        [this](const QString &reason) { RunGuarded([&] { PickWithDesktop(reason); }); });
}

// One image of the whole desktop, cut into the monitors' parts.
void TfrmColors::ShowStill(const QImage &still)
{
    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    QList<QImage> parts;
    for (const QScreen *screen : QGuiApplication::screens())
        parts.append(MonitorPart(still, desktop, screen->geometry(), screen->devicePixelRatio()));
    ShowStills(parts);
}

// One still per monitor, in the order of QGuiApplication::screens(), each brought to that
// monitor's device pixels where it has another size.
void TfrmColors::ShowStills(const QList<QImage> &stills)
{
    // The main window's monitor last: the keys go there at first, also where the desktop gives
    // them to the newest window and refuses requests for them.
    QList<QScreen *> screens = QGuiApplication::screens().mid(0, stills.size());
    QList<QImage> ordered = stills.mid(0, screens.size());
    if (const qsizetype main = screens.indexOf(this->screen()); main >= 0) {
        screens.move(main, screens.size() - 1);
        ordered.move(main, ordered.size() - 1);
    }
    const int zoom = czoom->currentText().toInt();
    for (qsizetype index = 0; index < screens.size(); ++index) {
        QScreen *screen = screens[index];
        const QRect monitor = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        const QImage &still = ordered[index];
        const QSize device(qRound(monitor.width() * ratio), qRound(monitor.height() * ratio));
        auto *overlay = new TCaptureOverlay(
            screen, still.size() == device ? still : MonitorPart(still, monitor, monitor, ratio),
            zoom, imcap->size());
        overlay->OnMagnify = [this](const QImage &picture) { imcap->PictureToDrawOn() = picture; };
        overlay->OnPick = [this](QRgb color) {
            EndStill();
            clrpick->setColor(FromQColor(QColor(color)));
        };
        overlay->OnCancel = [this] { EndStill(); };
        // The keys go to the main window's monitor at first, asked for once its window is up, so
        // that the request cannot come after the pointer has taken them to another monitor's.
        if (screen == this->screen()) {
            overlay->OnShown = [this, overlay] {
                if (std::none_of(FOverlays.begin(), FOverlays.end(),
                                 [](const TCaptureOverlay *window) { return window->PointerCame(); }))
                    overlay->requestActivate();
            };
        }
        FOverlays.push_back(overlay);
        // Not showFullScreen, which would ask for the keys for every one of the windows.
        overlay->setWindowStates(Qt::WindowFullScreen);
        overlay->setVisible(true);
    }
}

// The screenshot failed; the desktop's picker gives a color but no picture.
void TfrmColors::PickWithDesktop(const QString &screenshotFailure)
{
    qWarning("The desktop gave no screenshot (%s); its color picker is asked instead",
             qUtf8Printable(screenshotFailure));
    CapturePortal->PickColor(
        [this](const QColor &color) {
            RunGuarded([&] {
                EndStill();
                clrpick->setColor(FromQColor(color));
            });
        },
        [this](const QString &reason) {
            RunGuarded([&] {
                EndStill();
                ShowDefaultError(QStringLiteral("Cannot capture the screen: %1").arg(reason));
            });
        });
}
