#include "ScreenPick.h"

#include "CaptureSession.h"
#include "ErrorReport.h"
#include "StartOptions.h"

#include <QCursor>
#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <utility>

namespace {
// Enlarged enough to tell neighbouring pixels apart, where no zoom can be chosen.
constexpr int PickZoom = 8;
// As large as the main window's magnified picture.
constexpr QSize MagnifierSize(133, 126);
// As long as the window's Capture waits for a desktop that neither answers nor fails.
constexpr std::chrono::seconds Timeout(60);

void TellCannotCapture(const QString &reason)
{
    std::fprintf(stderr, "%s.\n", qUtf8Printable(CannotCaptureMessage(reason)));
}
} // namespace

TScreenPick::TScreenPick(TFormText format, QObject *parent) : QObject(parent), FFormat(format)
{
}

void TScreenPick::Start()
{
    // Windows come and go, and with none shown the program still waits for the desktop.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    auto *capture = new TCaptureSession(DesktopCaptureSources(), Timeout, this);
    connect(capture, &TCaptureSession::Stills, this, [this](const QList<QImage> &stills) {
        const bool shown = RunGuarded([&] {
            FWindows.OnPick = [this](QRgb color) { Print(QColor(color)); };
            FWindows.OnCancel = [this] { Finish(ExitCancelled); };
            // The keys start where the pointer is, where the desktop tells it.
            QScreen *keys = QGuiApplication::screenAt(QCursor::pos());
            FWindows.Show(stills, keys ? keys : QGuiApplication::primaryScreen(), PickZoom,
                          MagnifierSize);
        });
        if (!shown)
            Finish(ExitNoCapture);
    });
    ConnectGuarded(capture, &TCaptureSession::Color, this,
                   [this](const QColor &color) { Print(color); });
    connect(capture, &TCaptureSession::Failed, this, [this](const QString &reason) {
        TellCannotCapture(reason);
        Finish(ExitNoCapture);
    });
    capture->Start();
}

void TScreenPick::Print(const QColor &color)
{
    if (FFinished)
        return;
    const std::string line = FFormat({color.red(), color.green(), color.blue()}) + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    Finish(0);
}

// Once only: a window closed on the way out must not turn a pick into a cancel.
void TScreenPick::Finish(int status)
{
    if (std::exchange(FFinished, true))
        return;
    FWindows.Close();
    QCoreApplication::exit(status);
}

int PickWithoutDisplay()
{
    TellCannotCapture(QCoreApplication::translate("TScreenPick", "no display"));
    return ExitNoCapture;
}
