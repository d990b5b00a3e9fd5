#include "StartOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace {
QString FormNames()
{
    QStringList names;
    for (const TNamedForm &form : NamedForms)
        names.append(QString::fromUtf8(form.Name.data(), qsizetype(form.Name.size())));
    return names.join(QStringLiteral(", "));
}
} // namespace

bool AsksHelpOrVersion(int argc, const char *const *argv)
{
    const std::string_view asks[] {"-h", "--help", "--help-all", "-v", "--version"};
    return std::any_of(argv + 1, argv + argc, [&](const char *argument) {
        return std::find(std::begin(asks), std::end(asks), argument) != std::end(asks);
    });
}

bool DisplayNamed()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

TStartOptions ReadStartOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "A color picker for web colors: without options it shows its window.\n"
        "Exit status: 0 when all went well, 1 when a pick was cancelled with Escape,\n"
        "2 for a command line that cannot be read, 3 when a pick found no way to read\n"
        "the screen."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption pick(
        QStringLiteral("pick"),
        QCoreApplication::translate("CommandLine",
                                    "Pick one color from the screen without the window, print "
                                    "its code on a line of its own and exit."));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QCoreApplication::translate("CommandLine",
                                    "The form of the code --pick prints, one of the \"Copy as\" "
                                    "menu's: %1.")
            .arg(FormNames()),
        //: The value of --format in the help: "--format <format>"
        QCoreApplication::translate("CommandLine", "format"), QStringLiteral("hex"));
    const QCommandLineOption capture(
        QStringLiteral("capture"),
        QCoreApplication::translate("CommandLine",
                                    "Start the window with the capture from screen running."));
    parser.addOptions({pick, format, capture});

    TStartOptions options;
    const auto usageError = [&](const QString &error) {
        std::fprintf(stderr, "%s: %s\n\n%s", qUtf8Printable(QCoreApplication::applicationName()),
                     qUtf8Printable(error), qUtf8Printable(parser.helpText()));
        options.Exit = ExitUsage;
        return options;
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(version))
        parser.process(arguments); // prints and ends the program
    if (!parser.positionalArguments().isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                              .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(pick) && parser.isSet(capture))
        return usageError(
            QCoreApplication::translate("CommandLine", "--pick and --capture exclude each other."));
    if (parser.isSet(format) && !parser.isSet(pick))
        return usageError(QCoreApplication::translate("CommandLine", "--format goes with --pick."));
    options.Format = FormNamed(parser.value(format).toStdString());
    if (!options.Format)
        return usageError(QCoreApplication::translate("CommandLine", "Unknown format '%1'.")
                              .arg(parser.value(format)));
    if (parser.isSet(pick))
        options.Start = TStartOptions::TStart::Pick;
    else if (parser.isSet(capture))
        options.Start = TStartOptions::TStart::Capture;
    return options;
}
