/*
 * Ties the file dialogs' filter texts to palette formats and suffixes through one table. The
 * dialog hands back the translated text of the chosen filter, and that text is looked up again to
 * find its row.
 */
#include "PaletteFileTypes.h"

#include <QCoreApplication>

#include <array>

namespace {
struct TFileType
{
    TPaletteFormat Format;
    // Translated at each use, since the table is a compile-time constant and the language is known
    // only at run time.
    const char *Filter; // untranslated
    const char *Suffix;
};

// The color list's format stands for "any file" too: its name decides.
constexpr std::array<TFileType, 8> FileTypes {{
    {TPaletteFormat::ColorList, QT_TRANSLATE_NOOP("TfrmColors", "Color list (*.clr)"), "clr"},
    {TPaletteFormat::GimpPalette, QT_TRANSLATE_NOOP("TfrmColors", "GIMP palette (*.gpl)"), "gpl"},
    {TPaletteFormat::CssProperties,
     QT_TRANSLATE_NOOP("TfrmColors", "CSS custom properties (*.css)"), "css"},
    {TPaletteFormat::TailwindTheme, QT_TRANSLATE_NOOP("TfrmColors", "Tailwind CSS theme (*.css)"),
     "css"},
    {TPaletteFormat::ScssVariables, QT_TRANSLATE_NOOP("TfrmColors", "SCSS variables (*.scss)"),
     "scss"},
    {TPaletteFormat::DesignTokens,
     QT_TRANSLATE_NOOP("TfrmColors", "Design tokens (*.tokens.json *.json)"), "tokens.json"},
    {TPaletteFormat::SwatchExchange,
     QT_TRANSLATE_NOOP("TfrmColors", "Adobe Swatch Exchange (*.ase)"), "ase"},
    {TPaletteFormat::ColorList, QT_TRANSLATE_NOOP("TfrmColors", "Any file (*)"), "clr"},
}};

QString Translated(const TFileType &type)
{
    return QCoreApplication::translate("TfrmColors", type.Filter);
}

const TFileType &TypeOfFilter(const QString &filter)
{
    // Matches only while the language is the one the dialog's filters were made in; an unknown
    // text counts as "Any file".
    for (const TFileType &type : FileTypes) {
        if (Translated(type) == filter)
            return type;
    }
    return FileTypes.back();
}
} // namespace

QStringList PaletteFileFilters()
{
    QStringList filters;
    for (const TFileType &type : FileTypes)
        filters << Translated(type);
    return filters;
}

QString SuffixOfFilter(const QString &filter)
{
    return QString::fromLatin1(TypeOfFilter(filter).Suffix);
}

TPaletteFormat SaveFormat(const QString &filter, const QString &path)
{
    // A palette type wins over the name: "a.gpl" under the SCSS type is written as SCSS. The two
    // CSS types share a suffix, so only the filter separates them.
    const TPaletteFormat chosen = TypeOfFilter(filter).Format;
    return chosen == TPaletteFormat::ColorList ? FormatOfFileName(path.toStdString()) : chosen;
}
