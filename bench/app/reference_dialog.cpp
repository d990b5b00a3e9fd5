// The reference a user would pick instead of the program: Qt's own color dialog as a program of
// its own, reporting its first paint (see Processes.h).
//   reference_dialog LAUNCH_NS
#include "../Processes.h"

#include <QApplication>
#include <QColorDialog>

namespace {
class TColorDialog : public QColorDialog
{
public:
    const char *Launch = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QColorDialog::paintEvent(event);
        ReportStartupAndExit(Launch, width(), height());
    }
};
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    QApplication app(argc, argv);
    TColorDialog dialog;
    dialog.Launch = argv[1];
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    return QApplication::exec();
}
