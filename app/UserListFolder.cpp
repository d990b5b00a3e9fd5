#include "UserListFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace {
// The program's folder in an XDG base folder: the variable's when it holds an absolute path,
// otherwise the default one under the home folder. Clean, as the side bar keeps its places.
QString ProgramFolderIn(const char *variable, const QString &defaultUnderHome)
{
    QString base = qEnvironmentVariable(variable);
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + defaultUnderHome;
    return QDir::cleanPath(base + "/huevane");
}
} // namespace

QString UserListFolder()
{
    return ProgramFolderIn("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QString KeptColorListPath()
{
    return ProgramFolderIn("XDG_STATE_HOME", QStringLiteral("/.local/state")) + "/unsaved.clr";
}

QString StartupColorListPath(const QString &programFile)
{
    const QString userFile = UserListFolder() + '/' + QFileInfo(programFile).fileName();
    return QFileInfo(userFile).isFile() ? userFile : programFile;
}

int ExecOfferingUserListFolder(QFileDialog &dialog)
{
    const QString folder = UserListFolder();
    // The side bar shows only folders that exist. Where the folder cannot be made, the dialog
    // simply goes without it.
    QDir().mkpath(folder);
    const QUrl place = QUrl::fromLocalFile(folder);
    const bool offered = !dialog.sidebarUrls().contains(place); // the user may keep it already
    if (offered)
        dialog.setSidebarUrls(dialog.sidebarUrls() << place);
    const int result = dialog.exec();
    if (offered) {
        QList<QUrl> places = dialog.sidebarUrls();
        places.removeAll(place);
        dialog.setSidebarUrls(places);
    }
    return result;
}
