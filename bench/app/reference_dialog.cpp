// The reference a user would pick instead of the program: Qt's own color dialog as a program of
// its own.
//   reference_dialog LAUNCH_NS: reports its first paint (see Processes.h).
//   reference_dialog idle: stays open, for the idle benchmark.
#include "FirstPaintReport.h"

#include <QApplication>
#include <QColorDialog>

#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    QApplication app(argc, argv);
    const bool idle = std::strcmp(argv[1], "idle") == 0;
    TFirstPaintReport<QColorDialog> reporting;
    QColorDialog staying;
    QColorDialog &dialog = idle ? staying : reporting;
    reporting.Launch = argv[1];
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    return QApplication::exec();
}
