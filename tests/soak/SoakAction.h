#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>

#include <random>

class TfrmColors;

// What a user can do to the window, one input each.
enum class TActionKind {
    PressPicker,
    DragPicker,
    TypeKeys,
    Paste,
    ClickStepper,
    ClickSpinArrow,
    CopyCode,
    SnapToSafe,
    ToggleSafe,
    PickSystemColor,
    TogglePalette,
    ClickPalette,
    ClickListRow,
    ListKey,
    AddColor,
    DeleteColor,
    LoadList,
    SaveList,
    CaptureStartFreeze,
    ClickPicture,
    HoverPicture,
    ChangeZoom,
    ClickBanner,
    TabKey,
    ClickAnywhere,
    Idle,
};

// One user action with everything it needs, so that a list of them replays the same way on a
// fresh window.
struct TAction
{
    TActionKind Kind = TActionKind::Idle;
    // Which control of a group (editor, stepper, copy button), key or wait, by kind.
    int Target = 0;
    // Points in the control's own coordinates: the click, or the start and end of a drag.
    QPoint From;
    QPoint To;
    // Keys typed (see KeyOf in SoakSession.cpp for the control keys) or the text pasted.
    QString Text;
    // The content of a file loaded.
    QByteArray Bytes;
    // Dialogs: confirm or cancel. Paste: over the whole text or at the caret.
    bool Confirm = true;
    QColor Color;
};

// Control keys inside TAction::Text, as characters no editor test types by itself.
namespace SoakKey {
constexpr char16_t Backspace = 0x08;
constexpr char16_t Enter = 0x0D;
constexpr char16_t Delete = 0x7F;
constexpr char16_t Left = 0xE000;
constexpr char16_t Right = 0xE001;
constexpr char16_t Home = 0xE002;
constexpr char16_t End = 0xE003;
constexpr char16_t Up = 0xE004;
constexpr char16_t Down = 0xE005;
constexpr char16_t SelectAll = 0xE006; // Home, then Shift+End
constexpr char16_t Paste = 0xE007; // Ctrl+V
constexpr char16_t Undo = 0xE008; // Ctrl+Z
} // namespace SoakKey

// Each of those keys: how a log shows it, and the key presses it stands for.
struct TSoakKey
{
    struct TPress
    {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers = {};
    };

    char16_t Char;
    const char *Shown;
    QList<TPress> Presses;
};

inline const TSoakKey SoakKeys[] = {
    {SoakKey::Backspace, "{Backspace}", {{Qt::Key_Backspace}}},
    {SoakKey::Enter, "{Enter}", {{Qt::Key_Return}}},
    {SoakKey::Delete, "{Delete}", {{Qt::Key_Delete}}},
    {SoakKey::Left, "{Left}", {{Qt::Key_Left}}},
    {SoakKey::Right, "{Right}", {{Qt::Key_Right}}},
    {SoakKey::Home, "{Home}", {{Qt::Key_Home}}},
    {SoakKey::End, "{End}", {{Qt::Key_End}}},
    {SoakKey::Up, "{Up}", {{Qt::Key_Up}}},
    {SoakKey::Down, "{Down}", {{Qt::Key_Down}}},
    {SoakKey::SelectAll, "{Home}{Shift+End}", {{Qt::Key_Home}, {Qt::Key_End, Qt::ShiftModifier}}},
    {SoakKey::Paste, "{Ctrl+V}", {{Qt::Key_V, Qt::ControlModifier}}},
    {SoakKey::Undo, "{Ctrl+Z}", {{Qt::Key_Z, Qt::ControlModifier}}},
};

// The control key a character of TAction::Text stands for; null for a character typed as it is.
inline const TSoakKey *SoakKeyOf(QChar character)
{
    for (const TSoakKey &key : SoakKeys) {
        if (key.Char == character.unicode())
            return &key;
    }
    return nullptr;
}

// A random action fitted to the sizes of the window's controls. It depends on nothing else, so
// the actions of a session follow from its seed alone.
TAction NextAction(std::mt19937 &random, const TfrmColors &form);

// One line that tells a developer what to do by hand.
QString Describe(const TAction &action);
