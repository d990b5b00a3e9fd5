#pragma once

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

class EWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The whole file in one read, split into items: the colors of a GIMP palette as "#RRGGBB" when its
// first line says so, otherwise the lines of a color list. Throws EFOpenError "Cannot open file
// <path>" when the file cannot be opened or read, or is not a regular file (a pipe, a device, a
// folder).
TStringList ReadColorListFile(const QString &path);

// Why a file could not be replaced: whether it failed already at creating the temporary file, and
// the system's reason.
struct TReplaceFailure
{
    bool Creating = false;
    QString Reason;
};

// Replaces the file's content by text in one write to a temporary file beside it, which takes the
// file's place only once the whole write succeeded, so a failure leaves the old file as it was.
// Safe on any thread.
std::optional<TReplaceFailure> ReplaceFileContent(const QString &path, std::string_view text);

// Every item followed by CR LF, in one write to a temporary file that replaces the file only once
// the whole write succeeded, so a failed save leaves the old file as it was. Throws EFCreateError
// "Cannot create file <path>" or EWriteError "Stream write error".
void WriteColorListFile(const QString &path, const TStringList &items);

// The same for a GIMP palette named after the file, holding the items that are colors.
void WriteGimpPaletteFile(const QString &path, const TStringList &items);

// "default.clr" in the folder of the program's own executable, symbolic links resolved. Needs the
// application object.
QString DefaultColorListPath();

// The list at start: the file when it is a readable file, otherwise the built-in list. Never
// fails and never tells why.
TStringList StartupColorList(const QString &path);
