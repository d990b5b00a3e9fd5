/*
 * Reads and writes color list and palette files for the window, and supplies the list shown at
 * start. Reading tries the text as a palette first and as plain lines second; failures become
 * exceptions with translated messages, which only StartupColorList swallows.
 */
#include "ColorListFile.h"

#include "ColorListText.h"
#include "RegularFile.h"
#include "ReplaceFile.h"

#include <QCoreApplication>
#include <QFileInfo>

TStringList ReadColorListFile(const QString &path)
{
    // Only a regular file: a pipe would hang the window until something writes to it.
    const std::optional<QByteArray> bytes = ReadRegularFile(path);
    if (!bytes)
        throw EFOpenError(QCoreApplication::translate("ColorListFile", "Cannot open file %1")
                              .arg(path)
                              .toStdString());
    const std::string_view text(bytes->constData(), static_cast<std::size_t>(bytes->size()));
    // No value means the text is not a palette at all; an empty list means a palette without
    // colors.
    std::optional<TStringList> palette = SplitPalette(text);
    if (!palette)
        return SplitColorList(text);
    // Loading it would only empty the list.
    if (palette->empty())
        throw ENoColorsError(QCoreApplication::translate("ColorListFile", "No colors in file %1")
                                 .arg(path)
                                 .toStdString());
    // The optional's content is not a local variable of its own, so without the move the whole
    // list would be copied.
    return std::move(*palette);
}

namespace {
void WriteWholeFile(const QString &path, const std::string &text)
{
    if (const std::optional<TReplaceFailure> failure = ReplaceFileContent(path, text)) {
        if (failure->Creating)
            throw EFCreateError(
                QCoreApplication::translate("ColorListFile", "Cannot create file %1")
                    .arg(path)
                    .toStdString());
        throw EWriteError(
            QCoreApplication::translate("ColorListFile", "Stream write error").toStdString());
    }
}
} // namespace

void WritePaletteFile(const QString &path, TPaletteFormat format, const TStringList &items)
{
    // The palette's name is the file name up to its last dot: "my.colors.gpl" gives "my.colors".
    WriteWholeFile(path,
                   JoinPalette(format, QFileInfo(path).completeBaseName().toStdString(), items));
}

QString DefaultColorListPath()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath() + "/default.clr";
}

TStringList StartupColorList(const QString &path)
{
    // A missing file or a folder goes straight to the built-in list, without an exception.
    if (QFileInfo(path).isFile()) {
        try {
            return ReadColorListFile(path);
        } catch (const std::exception &) { // any failure falls back, silently
        }
    }
    return SplitColorList(BuiltInColorListText);
}
