#pragma once

#include <QString>

class QFileDialog;

// The folder where the user keeps color lists of their own, the start list among them:
// $XDG_DATA_HOME/huevane, or ~/.local/share/huevane.
QString UserListFolder();

// Where the program keeps a list the user has not saved, for the next start:
// $XDG_STATE_HOME/huevane/unsaved.clr, or under ~/.local/state by the same rule. State rather than
// data: the file comes and goes with the list's changes, and the user never names it.
QString KeptColorListPath();

// The file the list comes from at start: the file of the same name in the user's folder when a file
// (not a folder, not a pipe) is there, otherwise programFile, the one beside the program. The
// program's folder is not the user's to write on an installed system; this one is.
QString StartupColorListPath(const QString &programFile);

// Runs a Load or Save dialog with the user's folder in its side bar, made (empty) if it is missing,
// so that the user finds where the start list is kept. Taken off the side bar again afterwards: Qt
// stores the side bar in settings that every program's file dialogs share.
int ExecOfferingUserListFolder(QFileDialog &dialog);
