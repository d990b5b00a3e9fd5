#pragma once

#include <QString>

// The program's folder under an XDG base folder: $variable/huevane, or ~/fallback/huevane when the
// variable is unset, empty or relative (the XDG rule: a relative base folder is ignored).
QString ProgramFolder(const char *variable, const QString &fallback);
