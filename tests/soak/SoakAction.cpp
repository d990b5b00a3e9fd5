/*
 * Draws random user actions for a soak run and words them for a reader. NextAction lets RandomKind
 * pick a kind by weight, then fills the fields that kind needs, with points fitted to the current
 * sizes of the form's controls. Describe reads those fields back through the name tables, whose
 * order must agree with the arrays indexed by Target here and in SoakSession.cpp. All randomness
 * comes from the caller's generator, so adding, removing or reordering a draw changes the actions
 * that follow from a seed.
 */
#include "SoakAction.h"

#include "ColorsForm.h"
#include "FormParts.h"

#include <array>

namespace {
// A kind's chance is its weight over the sum of all weights, which RandomKind adds up itself; an
// entry can change without adjusting the others.
struct TWeight
{
    TActionKind Kind;
    int Weight;
};

// How often each action comes, in parts of a thousand. Dialogs and waits are slow, hence rare.
// Loads replace the list with a short one often enough that adding never makes it long.
constexpr std::array Weights {
    TWeight {TActionKind::PressPicker, 60},
    TWeight {TActionKind::DragPicker, 60},
    TWeight {TActionKind::TypeKeys, 170},
    TWeight {TActionKind::Paste, 80},
    TWeight {TActionKind::ClickStepper, 80},
    TWeight {TActionKind::ClickSpinArrow, 40},
    TWeight {TActionKind::CopyCode, 30},
    TWeight {TActionKind::SnapToSafe, 20},
    TWeight {TActionKind::ToggleSafe, 30},
    TWeight {TActionKind::PickSystemColor, 3},
    TWeight {TActionKind::TogglePalette, 30},
    TWeight {TActionKind::ClickPalette, 40},
    TWeight {TActionKind::ClickListRow, 40},
    TWeight {TActionKind::ListKey, 30},
    TWeight {TActionKind::AddColor, 30},
    TWeight {TActionKind::DeleteColor, 20},
    TWeight {TActionKind::LoadList, 3},
    TWeight {TActionKind::SaveList, 3},
    TWeight {TActionKind::CaptureStartFreeze, 10},
    TWeight {TActionKind::ClickPicture, 20},
    TWeight {TActionKind::HoverPicture, 10},
    TWeight {TActionKind::ChangeZoom, 10},
    TWeight {TActionKind::ClickBanner, 5},
    TWeight {TActionKind::TabKey, 40},
    TWeight {TActionKind::ClickAnywhere, 60},
    TWeight {TActionKind::Idle, 5},
};

// Mostly what the editors expect, some of what they must refuse, a few characters from outside
// ASCII (a small fixed set, so that font caches stop growing early).
const QString TypedPool
    = QStringLiteral("0123456789abcdefABCDEF0123456789ABCDEFfF#gGzZ -+.,$\u00e9\u20ac");
// Built from TypedPool, so it must stay below it: globals of one source file are initialized in
// order of definition. The repeated # and spaces make those characters likelier than the rest.
const QString PastedPool = TypedPool + QStringLiteral("#####    \t\u00ff\u4e2d");

// Holds a reference to the generator, not a copy, so that its draws advance the caller's state and
// the next action differs from this one.
class TRandom
{
public:
    explicit TRandom(std::mt19937 &random) : Random(random) { }

    // Gives 0 to bound - 1, as the distribution includes both its ends. The bound must be at least
    // 1, so a widget passed to In needs a width and a height. The standard leaves the
    // distribution's algorithm open, so a seed may give other actions with another standard
    // library.
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(Random); }
    bool Chance(int percent) { return Below(100) < percent; }
    // Braces evaluate x before y, which parentheses would not promise; the order of draws decides
    // what a seed yields.
    QPoint In(const QWidget *widget) { return {Below(widget->width()), Below(widget->height())}; }
    // Somewhat past the control's edges too, as a drag can go.
    QPoint Around(const QWidget *widget)
    {
        // For a control 100 wide, Below(140) - 20 gives -20 to 119: up to 20 pixels beyond either
        // side, and likewise 10 above and below.
        return {Below(widget->width() + 40) - 20, Below(widget->height() + 20) - 10};
    }
    // Picks a single UTF-16 unit, so a pool must not hold characters that need a surrogate pair.
    QChar From(const QString &pool) { return pool.at(Below(int(pool.size()))); }

    QString Keys()
    {
        QString keys;
        // One to five entries, about a fifth of them control keys. SelectAll counts as one entry
        // though it stands for two key presses.
        for (int count = 1 + Below(5); count > 0; --count)
            keys += Chance(20) ? QChar(SoakKeys[Below(int(std::size(SoakKeys)))].Char)
                               : From(TypedPool);
        return keys;
    }

    QString Pasted()
    {
        QString text;
        if (Chance(10))
            return text; // pasting nothing over a selection empties the editor
        // One text in twenty of those left is long, 50 to 449 characters; the others have 1 to 10.
        const int length = Chance(5) ? 50 + Below(400) : 1 + Below(10);
        for (int i = 0; i < length; ++i)
            text += From(PastedPool);
        return text;
    }

    // Lines of codes, good and bad, and now and then raw bytes, NULs included.
    QByteArray FileBytes()
    {
        static const char *const lineEnds[] = {"\r\n", "\n", "\r", "\n\r", "\r\r"};
        QByteArray bytes;
        // Zero to eleven lines, so an empty file comes up too.
        for (int lines = Below(12); lines > 0; --lines) {
            if (Chance(10)) {
                for (int i = Below(20); i > 0; --i)
                    bytes += char(Below(256));
            } else {
                bytes += '#';
                // 22 of the 24 characters are hex digits, so all six are good in about 59 of 100
                // codes; the others contain an X or a Y.
                for (int i = 0; i < 6; ++i)
                    bytes += "0123456789ABCDEFabcdefXY"[Below(24)];
                if (Chance(20))
                    bytes += " note";
            }
            bytes += lineEnds[Below(std::size(lineEnds))];
        }
        return bytes;
    }

private:
    std::mt19937 &Random;
};

// Walks the weights, taking each from the pick until the pick falls inside one. A pick of 130
// loses 60 for PressPicker and 60 for DragPicker, and the 10 left is below 170, so TypeKeys comes
// out. The pick starts below the sum, so the loop always finds a kind and the last return merely
// completes the function.
TActionKind RandomKind(TRandom &random)
{
    int total = 0;
    for (const TWeight &weight : Weights)
        total += weight.Weight;
    int pick = random.Below(total);
    for (const TWeight &weight : Weights) {
        if (pick < weight.Weight)
            return weight.Kind;
        pick -= weight.Weight;
    }
    return TActionKind::Idle;
}

// Writes control keys by their names, so Backspace followed by ab reads "{Backspace}ab" and can be
// repeated by hand.
QString Quoted(const QString &text)
{
    QString shown;
    for (QChar c : text) {
        if (const TSoakKey *key = SoakKeyOf(c))
            shown += key->Shown;
        else if (c == u'\t')
            shown += "{Tab}";
        else
            shown += c;
    }
    return '"' + shown + '"';
}

QString At(QPoint point)
{
    return QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y());
}

// Indexed by TAction::Target. EditorNames follows the editors arrays in NextAction and
// TSoakSession::Perform, and the other tables follow Perform's arrays; a different order would
// make the log name a control or key that was not used.
const char *const EditorNames[] = {"dr", "dg", "db", "c1", "c2", "c3", "efull"};
const char *const StepperNames[] = {"u1", "u2", "u3"};
const char *const SpinNames[] = {"dr", "dg", "db"};
const char *const CopyNames[] = {"btnCc", "btnceq", "btnWebc", "btnweq"};
const char *const ListKeyNames[] = {"Up", "Down", "Home", "End", "Delete", "Shift+Delete"};
} // namespace

// Reads the form but does not change it. Kinds that need no data, such as AddColor, end in the
// default branch and keep TAction's initial values.
TAction NextAction(std::mt19937 &generator, const TfrmColors &form)
{
    TRandom random(generator);
    TAction action;
    action.Kind = RandomKind(random);
    switch (action.Kind) {
    case TActionKind::PressPicker:
        action.From = random.In(FORM_CONTROL(&form, clrpick));
        break;
    case TActionKind::DragPicker:
        action.From = random.In(FORM_CONTROL(&form, clrpick));
        action.To = random.Around(FORM_CONTROL(&form, clrpick));
        break;
    case TActionKind::TypeKeys:
    case TActionKind::Paste: {
        action.Target = random.Below(int(std::size(EditorNames)));
        const QWidget *editors[]
            = {FORM_CONTROL(&form, dr),   FORM_CONTROL(&form, dg), FORM_CONTROL(&form, db),
               FORM_CONTROL(&form, c1),   FORM_CONTROL(&form, c2), FORM_CONTROL(&form, c3),
               FORM_CONTROL(&form, efull)};
        // The editor is drawn first, because the point has to fit that editor's size.
        action.From = random.In(editors[action.Target]);
        action.Text = action.Kind == TActionKind::TypeKeys ? random.Keys() : random.Pasted();
        // Drawn for typing as well, where Perform ignores it.
        action.Confirm = random.Chance(70);
        break;
    }
    case TActionKind::ClickStepper:
        action.Target = random.Below(3);
        // Drawn from the size of u1 whichever stepper is the target, so it fits the others as far
        // as they are as large. The spin arrows below do the same with the button of dr.
        action.From = random.In(FORM_CONTROL(&form, u1));
        break;
    case TActionKind::ClickSpinArrow:
        action.Target = random.Below(3);
        action.From = random.In(FORM_CONTROL(&form, dr)->Button());
        break;
    case TActionKind::CopyCode:
        action.Target = random.Below(int(std::size(CopyNames)));
        break;
    case TActionKind::ToggleSafe:
        action.From = random.In(FORM_CONTROL(&form, cSafe));
        break;
    case TActionKind::PickSystemColor:
        action.Confirm = random.Chance(80);
        action.Color = QColor(random.Below(256), random.Below(256), random.Below(256));
        break;
    case TActionKind::ClickPalette:
        action.From = random.In(FORM_CONTROL(&form, VelSafePalette1));
        break;
    case TActionKind::ClickListRow:
    case TActionKind::ListKey:
        action.From = random.In(FORM_CONTROL(&form, colorlist)->viewport());
        // Used by ListKey; a plain row click carries it along unused.
        action.Target = random.Below(int(std::size(ListKeyNames)));
        break;
    case TActionKind::LoadList:
        // The content is drawn even when the dialog will be cancelled, and Describe then leaves it
        // out.
        action.Bytes = random.FileBytes();
        action.Confirm = random.Chance(90);
        break;
    case TActionKind::SaveList:
        action.Confirm = random.Chance(90);
        break;
    case TActionKind::ClickPicture:
    case TActionKind::HoverPicture:
        action.From = random.In(FORM_CONTROL(&form, imcap));
        break;
    case TActionKind::ChangeZoom:
    case TActionKind::TabKey:
        // Serves as a flag: 1 is Down or Tab, 0 is Up or Shift+Tab.
        action.Target = random.Below(2);
        break;
    case TActionKind::ClickAnywhere:
        action.From = random.In(&form);
        break;
    case TActionKind::Idle:
        action.Target = random.Below(300);
        break;
    default:
        break;
    }
    return action;
}

// Has a case for every kind and no default, so that a compiler can warn when a new kind lacks its
// text. Target must be in range for the kind, as NextAction leaves it.
QString Describe(const TAction &action)
{
    switch (action.Kind) {
    case TActionKind::PressPicker:
        return "click clrpick at " + At(action.From);
    case TActionKind::DragPicker:
        return "drag on clrpick from " + At(action.From) + " to " + At(action.To);
    case TActionKind::TypeKeys:
        return QStringLiteral("click %1 at %2, type %3")
            .arg(EditorNames[action.Target], At(action.From), Quoted(action.Text));
    case TActionKind::Paste:
        return QStringLiteral("click %1 at %2, paste %3 %4")
            .arg(EditorNames[action.Target], At(action.From), Quoted(action.Text),
                 action.Confirm ? "over all its text" : "at the caret");
    case TActionKind::ClickStepper:
        return QStringLiteral("click %1 at %2").arg(StepperNames[action.Target], At(action.From));
    case TActionKind::ClickSpinArrow:
        return QStringLiteral("click the arrows of %1 at %2")
            .arg(SpinNames[action.Target], At(action.From));
    case TActionKind::CopyCode:
        return QStringLiteral("click %1").arg(CopyNames[action.Target]);
    case TActionKind::SnapToSafe:
        return "click btnmvSafe";
    case TActionKind::ToggleSafe:
        return "click cSafe at " + At(action.From);
    case TActionKind::PickSystemColor:
        return "click clr, " + (action.Confirm ? "choose " + action.Color.name() : "cancel");
    case TActionKind::TogglePalette:
        return "click webclr";
    case TActionKind::ClickPalette:
        return "click VelSafePalette1 at " + At(action.From);
    case TActionKind::ClickListRow:
        return "click colorlist at " + At(action.From);
    case TActionKind::ListKey:
        return QStringLiteral("click colorlist at %1, press %2")
            .arg(At(action.From), ListKeyNames[action.Target]);
    case TActionKind::AddColor:
        return "click btnAdd";
    case TActionKind::DeleteColor:
        return "click btnDel";
    case TActionKind::LoadList:
        // Hex keeps raw bytes, NULs and line ends on one line, and the file can be rebuilt from it
        // exactly.
        return "click btnLoad, "
            + (action.Confirm ? "open a file of bytes " + QString(action.Bytes.toHex())
                              : QStringLiteral("cancel"));
    case TActionKind::SaveList:
        return QStringLiteral("click btnSave, ") + (action.Confirm ? "save" : "cancel");
    case TActionKind::CaptureStartFreeze:
        return "click btnStart";
    case TActionKind::ClickPicture:
        return "click imcap at " + At(action.From);
    case TActionKind::HoverPicture:
        return "move the pointer over imcap to " + At(action.From);
    case TActionKind::ChangeZoom:
        return QStringLiteral("focus czoom, press %1").arg(action.Target ? "Down" : "Up");
    case TActionKind::ClickBanner:
        return "click p";
    case TActionKind::TabKey:
        return action.Target ? "press Tab" : "press Shift+Tab";
    case TActionKind::ClickAnywhere:
        return "click the window at " + At(action.From);
    case TActionKind::Idle:
        return QStringLiteral("wait %1 ms").arg(action.Target);
    }
    return {};
}
