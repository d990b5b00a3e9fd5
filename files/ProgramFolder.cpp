#include "ProgramFolder.h"

#include <QDir>

// Clean, as the file dialogs' side bar keeps its places.
QString ProgramFolder(const char *variable, const QString &fallback)
{
    QString base = qEnvironmentVariable(variable);
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + '/' + fallback;
    return QDir::cleanPath(base + "/huevane");
}
