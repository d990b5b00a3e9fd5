#pragma once

#include "CssForms.h"

#include <QStringList>

#include <optional>

// How the program ends, for the scripts and shortcuts that start it: 0 when all went well.
enum TExitStatus : int {
    ExitCancelled = 1, // --pick: the user pressed Escape
    ExitUsage = 2, // a command line the program cannot read
    ExitNoCapture = 3, // --pick: no way of reading the screen worked here
};

// How the program starts, by its command line.
struct TStartOptions
{
    enum class TStart { Window, Capture, Pick };
    TStart Start = TStart::Window;
    // The form in which --pick prints the color.
    TFormText Format = nullptr;
    // Set where the command line is answered already, with the status to end with: a usage error
    // (told on standard error with the usage).
    std::optional<int> Exit;
};

// Whether the command line asks for the help or the version, which need no display: read then
// with a core application alone.
bool AsksHelpOrVersion(int argc, const char *const *argv);

// Whether the environment names a display, X11's or Wayland's. Without one Qt's GUI cannot start:
// the command line is read with a core application alone, and --pick ends at once.
bool DisplayNamed();

// Reads the program's arguments, those of Qt's GUI taken out already where it started (without a
// display they are read as the program's own). --help and --version print their text and end the
// program, as Qt's parser does.
TStartOptions ReadStartOptions(const QStringList &arguments);
