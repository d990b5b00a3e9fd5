#include "UserListFolder.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

QString UserListFolder()
{
    return ProgramFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString KeptColorListPath()
{
    return ProgramFolder("XDG_STATE_HOME", QStringLiteral(".local/state")) + "/unsaved.clr";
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
