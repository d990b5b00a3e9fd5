#include "ColorsForm.h"

#include "ActiveControl.h"
#include "KeyChar.h"

#include <algorithm>
#include <limits>

namespace {
bool IsDecimalDigit(QChar key)
{
    return key >= u'0' && key <= u'9';
}

bool IsHexChar(QChar key)
{
    return key.unicode() < 128 && IsHexDigit(char(key.unicode()));
}

// Keeps Backspace, and a digit of the editor's kind while the text is shorter than width or typing
// replaces a selection; drops every other character.
void FilterChannelKey(QChar &Key, const TEdit &editor, bool (*isDigit)(QChar), int width)
{
    if (Key == QChar(BackspaceChar))
        return;
    if (isDigit(Key) && (editor.text().size() < width || editor.SelLength() != 0))
        return;
    Key = QChar();
}

std::int32_t ParseHexText(const QString &text)
{
    return ParseHex(text.toStdString());
}

// The parse reads at most six characters after the non-hex ones in front; anything past them
// cannot change whether it fails.
qsizetype LongestTripletThatMatters(const QString &text)
{
    const auto first = std::find_if(text.begin(), text.end(), IsHexChar);
    return (first - text.begin()) + 6;
}
} // namespace

const TfrmColors::TChannelRow &TfrmColors::RowOf(QObject *Sender) const
{
    for (const TChannelRow &row : ChannelRows) {
        if (Sender == row.Decimal || Sender == row.Hex || Sender == row.Stepper)
            return row;
    }
    return ChannelRows.back(); // only the rows' own controls call in
}

// Three digits at most, unless typing replaces a selection. Signs, separators and control
// characters other than Backspace are dropped silently; the editor itself has beeped at letters.
void TfrmColors::drKeyPress(QObject *Sender, QChar &Key)
{
    FilterChannelKey(Key, *static_cast<TEdit *>(Sender), IsDecimalDigit, 3);
}

void TfrmColors::TakeDecimal(QObject *Sender)
{
    const TChannelRow &row = RowOf(Sender);
    if (row.Decimal->text().isEmpty())
        return;
    *row.Channel = row.Decimal->Value();
    UpdateColor();
}

void TfrmColors::drChange(QObject *Sender)
{
    TakeDecimal(Sender);
}

void TfrmColors::dgChange(QObject *Sender)
{
    TakeDecimal(Sender);
}

void TfrmColors::dbChange(QObject *Sender)
{
    TakeDecimal(Sender);
}

// Leaving a decimal editor brings its text into range, and to a web-safe level in web-safe mode.
void TfrmColors::MyLeave(QObject *Sender)
{
    auto *editor = static_cast<TSpinEdit *>(Sender);
    int value = std::clamp(editor->Value(), 0, 255);
    if (clrpick->SafeColors())
        value = SafeChannel(value);
    editor->setValue(value);
}

// Two hex digits at most, unless typing replaces a selection; everything else is dropped.
void TfrmColors::c1KeyPress(QObject *Sender, QChar &Key)
{
    FilterChannelKey(Key, *static_cast<TEdit *>(Sender), IsHexChar, 2);
}

void TfrmColors::c1Change(QObject *Sender)
{
    const QString text = static_cast<TEdit *>(Sender)->text();
    if (text.isEmpty())
        return;
    std::int32_t value = 0;
    try {
        value = ParseHexText(text);
    } catch (const EConvertError &) {
        value = 0;
    }
    *RowOf(Sender).Channel = value;
    UpdateColor();
}

void TfrmColors::c1Exit(QObject *Sender)
{
    auto *editor = static_cast<TEdit *>(Sender);
    if (editor->text().isEmpty())
        editor->setText(QStringLiteral("0"));
}

void TfrmColors::u1DownClick(QObject *Sender)
{
    StepChannel(Sender, -1);
}

void TfrmColors::u1UpClick(QObject *Sender)
{
    StepChannel(Sender, +1);
}

// Ends any editing first, so the step reads what the exit handlers and their refresh wrote. The
// hex text is read unprotected: pasted text that is not hex reaches the error report.
void TfrmColors::StepChannel(QObject *Sender, int direction)
{
    ClearActiveControl(frmColors);
    const int step = clrpick->SafeColors() ? SafeStep : 1;
    const TChannelRow &row = RowOf(Sender);
    std::int32_t value = ParseHexText(row.Hex->text());
    if (direction < 0 && value > 0)
        value = std::max(value - step, 0);
    else if (direction > 0 && value < 255)
        value = std::min(value + step, 255);
    *row.Channel = value;
    UpdateColor();
}

// Reads the triplet pair by pair after skipping what is not hex in front. A slice that is not hex
// fails the parse; the box then loses its last character, which runs this handler again on the
// shorter text, until a parse succeeds. The caret goes to the end only after such a recovery.
void TfrmColors::efullChange(QObject *)
{
    const QString text = efull->text();
    if (text.isEmpty())
        return;
    try {
        QString triplet = text;
        const auto first = std::find_if(triplet.begin(), triplet.end(), IsHexChar);
        triplet.remove(0, first - triplet.begin());
        if (!triplet.isEmpty())
            CurRed = ParseHexText(triplet.left(2));
        CurGreen = triplet.size() > 2 ? ParseHexText(triplet.mid(2, 2)) : 0;
        CurBlue = triplet.size() > 4 ? ParseHexText(triplet.mid(4, 2)) : 0;
        UpdateColor();
    } catch (const std::exception &) {
        const QString current = efull->text();
        if (current.size() <= 1)
            return;
        // Characters past the six that are read fail the same way, so they go in one step
        // instead of one nested run each: a long paste must not nest thousands deep.
        efull->setText(
            current.left(std::min(current.size() - 1, LongestTripletThatMatters(current))));
        efull->setSelStart(std::numeric_limits<int>::max());
    }
}
