#pragma once

#include "Color.h"

#include <QHash>
#include <QString>

#include <optional>

class QWidget;
class TfrmColors;

// A broken expectation: which one, and what was seen.
struct TFailure
{
    QString Check;
    QString Detail;
};

// What every view must show after an action, judged from the current color.
//
// An editor with the keyboard focus belongs to the user, so the views are judged only when no
// editor has it. An editor that was just left may still show what it showed while focused, as
// long as no refresh has run since: a press on the picker leaves the focused decimal editor's
// old value in it, and a hex editor keeps a pasted text that is not hex. Such a text must still
// be what leaving makes of it (a clamped number, a text that is not empty), and the first change
// of the channels afterwards, which always comes with a refresh, must bring the editor in line.
class TViewOracle
{
public:
    explicit TViewOracle(const TfrmColors &form) : Form(form) { }

    // Call before each action.
    void Before();
    // Call after each action; the first broken expectation, if any.
    std::optional<TFailure> After();

    // The editor that has the focus, if one has.
    const QWidget *FocusedEditor() const;
    // Actions after which every view was judged.
    int Judged() const { return JudgedCount; }

private:
    struct TLeft
    {
        QString Text;
        TColorChannels Channels;
        bool Safe = false;
    };

    void NoteLeftEditors();
    std::optional<TFailure> CheckColors(const TColorChannels &ch) const;
    std::optional<TFailure> CheckCaptions(const TColorChannels &ch) const;
    std::optional<TFailure> CheckEditors(const TColorChannels &ch) const;
    std::optional<TFailure> CheckEditor(const QWidget *editor, const QString &expected) const;
    bool LeftAsAllowed(const QWidget *editor, const TLeft &left) const;

    const TfrmColors &Form;
    const QWidget *FocusedBefore = nullptr;
    QHash<const QWidget *, TLeft> Left;
    int JudgedCount = 0;
};
