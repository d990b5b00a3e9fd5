#include "Accessibility.h"
#include "ColorsForm.h"
#include "ScreenPick.h"
#include "StartOptions.h"
#include "TerminationSignals.h"
#include "Translations.h"

#include <QApplication>
#include <QLocale>

namespace {
void NameTheProgram()
{
    // The name, not the display name: Qt would append a display name to every window caption.
    QCoreApplication::setApplicationName(QStringLiteral("Huevane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HUEVANE_VERSION));
    // Matches the installed .desktop file, so desktops find the launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("huevane"));
}
} // namespace

int main(int argc, char *argv[])
{
    if (AsksHelpOrVersion(argc, argv)) {
        QCoreApplication app(argc, argv);
        NameTheProgram();
        const TTranslations translations(QLocale::system());
        return ReadStartOptions(QCoreApplication::arguments()).Exit.value_or(ExitUsage);
    }
    QApplication app(argc, argv);
    NameTheProgram();
    InstallAccessibility();
    const TTranslations translations(QLocale::system());

    const TStartOptions options = ReadStartOptions(QApplication::arguments());
    if (options.Exit)
        return *options.Exit;
    if (options.Start == TStartOptions::TStart::Pick) {
        // No window and no color list: the signals end a pick on the spot, with nothing printed.
        TScreenPick pick(options.Format);
        pick.Start();
        return QApplication::exec();
    }

    QuitOnTerminationSignals();
    TfrmColors window;
    if (options.Start == TStartOptions::TStart::Capture)
        window.ShowCapturing();
    else
        window.show();
    return QApplication::exec();
}
