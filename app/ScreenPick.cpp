#include "ScreenPick.h"

#include "CaptureSession.h"
#include "ErrorReport.h"
#include "StartOptions.h"

#include <QCursor>
#include <QGuiApplication>

#include <cstdio>

namespace {
// Enlarged enough to tell neighbouring pixels apart, where no zoom can be chosen.
constexpr int PickZoom = 8;
// As large as the main window's magnified picture.
constexpr QSize MagnifierSize(133, 126);

// The keys start where the pointer is, where the desktop tells it.
TPickView AtThePointer()
{
    QScreen *keys = QGuiApplication::screenAt(QCursor::pos());
    return {keys ? keys : QGuiApplication::primaryScreen(), PickZoom, MagnifierSize};
}

void TellCannotCapture(const QString &reason)
{
    std::fprintf(stderr, "%s.\n", qUtf8Printable(CannotCaptureMessage(reason)));
}
} // namespace

TScreenPick::TScreenPick(TFormText format, QObject *parent)
    : QObject(parent), FFormat(format), FPick(AtThePointer, TStillPick::Timeout)
{
    ConnectGuarded(&FPick, &TStillPick::Picked, this, [this](const QColor &color) {
        Print(color);
        QCoreApplication::exit(0);
    });
    ConnectGuarded(&FPick, &TStillPick::Cancelled, this,
                   [] { QCoreApplication::exit(ExitCancelled); });
    ConnectGuarded(&FPick, &TStillPick::Failed, this, [](const std::optional<QString> &reason) {
        if (reason)
            TellCannotCapture(*reason);
        QCoreApplication::exit(ExitNoCapture);
    });
}

void TScreenPick::Start()
{
    // Windows come and go, and with none shown the program still waits for the desktop.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    FPick.Start();
}

void TScreenPick::Print(const QColor &color)
{
    const std::string line = FFormat({color.red(), color.green(), color.blue()}) + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

int PickWithoutDisplay()
{
    TellCannotCapture(QCoreApplication::translate("TScreenPick", "no display"));
    return ExitNoCapture;
}
