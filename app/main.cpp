#include "ColorsForm.h"
#include "TerminationSignals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The name, not the display name: Qt would append a display name to every window caption.
    QApplication::setApplicationName(QStringLiteral("Huevane"));
    QApplication::setApplicationVersion(QStringLiteral(HUEVANE_VERSION));
    // Matches the installed .desktop file, so desktops find the launcher and its icon.
    QApplication::setDesktopFileName(QStringLiteral("huevane"));

    QuitOnTerminationSignals();
    TfrmColors window;
    frmColors = &window;
    window.show();
    const int status = QApplication::exec();
    frmColors = nullptr;
    return status;
}
