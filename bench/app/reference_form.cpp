// The least any Qt Widgets form with text pays at start: a plain window of a given size with one
// push button and one line edit, as a program of its own, reporting once the line edit, painted
// last, has painted (see Processes.h).
//   reference_form WIDTH HEIGHT LAUNCH_NS
#include "FirstPaintReport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("&Add")));
    auto *edit = new TFirstPaintReport<QLineEdit>;
    edit->Launch = argv[3];
    edit->setText(QStringLiteral("#FF8000"));
    layout->addWidget(edit);
    layout->addStretch();
    window.show();
    return QApplication::exec();
}
