// The reference a user would pick instead of the program: Qt's own color dialog as a program of
// its own, reporting its first paint (see Processes.h).
//   reference_dialog LAUNCH_NS
#include "FirstPaintReport.h"

#include <QApplication>
#include <QColorDialog>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    QApplication app(argc, argv);
    TFirstPaintReport<QColorDialog> dialog;
    dialog.Launch = argv[1];
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    return QApplication::exec();
}
