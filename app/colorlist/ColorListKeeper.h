#pragma once

#include "KeptFileWriter.h"
#include "StringList.h"

#include <QObject>
#include <QTimer>

#include <string>

class TListBox;

// Keeps a color list the user has not saved in a file of the program's, so that closing the
// window, logging out or a crash loses none of it, and the next start shows it again.
//
// The list is unsaved when its text as a color list file differs from the text of the list it was
// last loaded from or saved to (the start list counts as loaded). Then the kept file holds it,
// written within a second of each change, off the GUI thread; otherwise there is no kept file.
// Changes only start a timer: the list's text is built and compared once per burst of changes,
// so that even a list of a million items keeps the window answering.
class TColorListKeeper : public QObject
{
public:
    TColorListKeeper(TListBox &list, const QString &path);
    // Keeps the list as it is now, and waits until it is kept.
    ~TColorListKeeper() override;

    // Fills the list at start: the kept list when its file can be read, otherwise start. A kept
    // file that cannot be read is left as it is. The start list counts as loaded either way.
    // Watches the list from then on.
    void Start(TStringList start);
    // The list is what a file of the user's holds now, just loaded or saved: nothing to keep.
    void SetClean();
    // Keeps at once what is waiting for the timer, and returns once it is kept: for the end of
    // the session.
    void KeepNow();

private:
    void Changed();
    void Keep();
    void ReportFailure();

    TListBox &FList;
    const QString FPath;
    TKeptFileWriter FWriter;
    QTimer FDelay;
    // The list last loaded or saved, as its file's text.
    std::string FCleanText;
    // Whether the kept file holds the list, as far as this window asked for it.
    bool FKept = false;
    // The user is told once per run that the list cannot be kept.
    bool FReported = false;
};
