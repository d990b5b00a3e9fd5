#pragma once

#include "PaletteFormats.h"
#include "StringList.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The messages are the ones users see.
class EFOpenError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class EFCreateError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class ENoColorsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class EWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The whole file in one read, split into items: the colors of a palette (see SplitPalette) as
// "#RRGGBB" and their names, otherwise the lines of a color list. Throws EFOpenError "Cannot open
// file <path>" when the file cannot be opened or read, or is not a regular file (a pipe, a device,
// a folder), and ENoColorsError "No colors in file <path>" for a palette that holds no color. It
// holds the file's bytes once besides the items. Safe on any thread.
TStringList ReadColorListFile(const QString &path);

// The items in the format (a color list: every item followed by CR LF; a GIMP palette named after
// the file), in one write to a temporary file that replaces the file only once the whole write
// succeeded, so a failed save leaves the old file as it was. Throws EFCreateError "Cannot create
// file <path>" or EWriteError "Stream write error".
void WritePaletteFile(const QString &path, TPaletteFormat format, const TStringList &items);

// "default.clr" in the folder of the program's own executable, symbolic links resolved. Needs the
// application object.
QString DefaultColorListPath();

// The list at start: the file when it is a readable file, otherwise the built-in list. Never
// fails and never tells why.
TStringList StartupColorList(const QString &path);
