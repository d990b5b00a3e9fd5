#pragma once

#include "PaletteFormats.h"

#include <QStringList>

// The file types the Load and Save dialogs offer, in the user's language: the color list first,
// then the palettes, then any file.
QStringList PaletteFileFilters();

// The suffix a typed name without one gets under this filter: "clr" for the color list and any
// file.
QString SuffixOfFilter(const QString &filter);

// The format Save writes: the chosen file type's, or, under the color list's type or any file,
// the one the name's extension asks for.
TPaletteFormat SaveFormat(const QString &filter, const QString &path);
