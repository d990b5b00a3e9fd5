// The program's own start (as in main.cpp), timed from its launch until the first refresh, which
// the picker's first paint sets off. Started by bench_startup with the launch time as argument.
#include "../Processes.h"
#include "ColorsForm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Huevane"));
    QApplication::setDesktopFileName(QStringLiteral("huevane"));

    TfrmColors window;
    frmColors = &window;
    const TNotifyEvent refresh = window.clrpick->OnChange;
    window.clrpick->OnChange = [&](QObject *sender) {
        refresh(sender);
        ReportStartupAndExit(argv[1], window.width(), window.height());
    };
    window.show();
    return QApplication::exec();
}
