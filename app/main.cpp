#include "ColorsForm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The name, not the display name: Qt would append a display name to every window caption.
    QApplication::setApplicationName(QStringLiteral("Huevane"));
    QApplication::setApplicationVersion(QStringLiteral(HUEVANE_VERSION));

    TfrmColors window;
    frmColors = &window;
    window.show();
    const int status = QApplication::exec();
    frmColors = nullptr;
    return status;
}
