#include "Accessibility.h"
#include "ColorsForm.h"
#include "ScreenPick.h"
#include "StartOptions.h"
#include "TerminationSignals.h"
#include "Translations.h"

#include <QApplication>
#include <QLocale>

#include <optional>

namespace {
void NameTheProgram()
{
    // The name, not the display name: Qt would append a display name to every window caption.
    QCoreApplication::setApplicationName(QStringLiteral("Huevane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HUEVANE_VERSION));
    // Matches the installed .desktop file, so desktops find the launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("huevane"));
}

// Answers what needs no display with a core application: the help, the version, a usage error,
// and a pick where there is no display. Nothing where the window is to start, which is left to
// Qt's GUI, whatever platform it finds.
std::optional<int> AnswerWithoutDisplay(int &argc, char **argv)
{
    QCoreApplication app(argc, argv);
    NameTheProgram();
    const TTranslations translations(QLocale::system());
    const TStartOptions options = ReadStartOptions(QCoreApplication::arguments());
    if (options.Exit)
        return options.Exit;
    if (options.Start == TStartOptions::TStart::Pick && !DisplayNamed())
        return PickWithoutDisplay();
    return std::nullopt;
}
} // namespace

int main(int argc, char *argv[])
{
    if (AsksHelpOrVersion(argc, argv) || !DisplayNamed()) {
        if (const std::optional<int> status = AnswerWithoutDisplay(argc, argv))
            return *status;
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
