#include "ChannelRows.h"

#include "ActiveControl.h"
#include "CurrentColor.h"
#include "KeyChar.h"
#include "QtColors.h"
#include "SpinButton.h"
#include "SpinEdit.h"
#include "Triplet.h"

#include <algorithm>
#include <limits>

namespace {
bool IsDecimalDigit(QChar key)
{
    return key >= u'0' && key <= u'9';
}

bool IsHexChar(QChar key)
{
    return IsHexUnit(key.unicode());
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
} // namespace

TChannelRows::TChannelRows(QWidget *window, const TRows &rows, TEdit *triplet,
                           TCurrentColor &color)
    : QObject(window), FWindow(window), FRows(rows), efull(triplet), Color(color)
{
}

// Each kind of editor in turn, every one but the editor with the focus; the triplet box always.
// The decimal editors step by web-safe levels in web-safe mode.
void TChannelRows::UpdateColor()
{
    const TColorChannels current = Color.Channels();
    const int increment = Color.SafeColors() ? SafeStep : 1;
    for (const TRow &row : FRows) {
        row.Decimal->setIncrement(increment);
        if (ActiveControl(FWindow) != row.Decimal)
            row.Decimal->setValue(current.*row.Channel);
    }
    for (const TRow &row : FRows) {
        if (ActiveControl(FWindow) != row.Hex)
            row.Hex->setText(QString::fromStdString(ChannelHex(current.*row.Channel)));
    }
    efull->setText(ColorCodeText(current));
}

const TChannelRows::TRow &TChannelRows::RowOf(QObject *Sender) const
{
    for (const TRow &row : FRows) {
        if (Sender == row.Decimal || Sender == row.Hex || Sender == row.Stepper)
            return row;
    }
    return FRows.back(); // only the rows' own controls call in
}

void TChannelRows::SetChannel(const TRow &row, TChannel value, QObject *origin)
{
    TColorChannels channels = Color.Channels();
    channels.*row.Channel = value;
    Color.Set(channels, origin);
}

// Three digits at most, unless typing replaces a selection. Signs, separators and control
// characters other than Backspace are dropped silently; the editor itself has beeped at letters.
void TChannelRows::drKeyPress(QObject *Sender, QChar &Key)
{
    FilterChannelKey(Key, *static_cast<TEdit *>(Sender), IsDecimalDigit, 3);
}

void TChannelRows::TakeDecimal(QObject *Sender)
{
    const TRow &row = RowOf(Sender);
    if (row.Decimal->text().isEmpty())
        return;
    SetChannel(row, row.Decimal->Value(), Sender);
}

void TChannelRows::drChange(QObject *Sender)
{
    TakeDecimal(Sender);
}

void TChannelRows::dgChange(QObject *Sender)
{
    TakeDecimal(Sender);
}

void TChannelRows::dbChange(QObject *Sender)
{
    TakeDecimal(Sender);
}

// Leaving a decimal editor brings its text into range, and to a web-safe level in web-safe mode.
void TChannelRows::MyLeave(QObject *Sender)
{
    auto *editor = static_cast<TSpinEdit *>(Sender);
    int value = std::clamp(editor->Value(), 0, 255);
    if (Color.SafeColors())
        value = SafeChannel(value);
    editor->setValue(value);
}

// Two hex digits at most, unless typing replaces a selection; everything else is dropped.
void TChannelRows::c1KeyPress(QObject *Sender, QChar &Key)
{
    FilterChannelKey(Key, *static_cast<TEdit *>(Sender), IsHexChar, 2);
}

void TChannelRows::c1Change(QObject *Sender)
{
    const QString text = static_cast<TEdit *>(Sender)->text();
    if (text.isEmpty())
        return;
    SetChannel(RowOf(Sender), TryParseHex(text.toStdString()).value_or(0), Sender);
}

void TChannelRows::c1Exit(QObject *Sender)
{
    auto *editor = static_cast<TEdit *>(Sender);
    if (editor->text().isEmpty())
        editor->setText(QStringLiteral("0"));
}

void TChannelRows::u1DownClick(QObject *Sender)
{
    StepChannel(Sender, -1);
}

void TChannelRows::u1UpClick(QObject *Sender)
{
    StepChannel(Sender, +1);
}

// Ends any editing first, so the step reads what the exit handlers and their refresh wrote. The
// hex text is read unprotected: pasted text that is not hex reaches the error report.
void TChannelRows::StepChannel(QObject *Sender, int direction)
{
    ClearActiveControl(FWindow);
    const int step = Color.SafeColors() ? SafeStep : 1;
    const TRow &row = RowOf(Sender);
    std::int32_t value = ParseHexText(row.Hex->text());
    if (direction < 0 && value > 0)
        value = std::max(value - step, 0);
    else if (direction > 0 && value < 255)
        value = std::min(value + step, 255);
    SetChannel(row, value, Sender);
}

// A text that reads sets the color. One that does not is shortened from its end to its longest
// readable part, which runs this handler again on that text; the caret goes to the end only after
// such a shortening.
void TChannelRows::efullChange(QObject *Sender)
{
    const QString text = efull->text();
    if (text.isEmpty())
        return;
    const std::u16string units = text.toStdU16String();
    if (const std::optional<TColorChannels> channels = ReadTriplet(units, Color.CurRed())) {
        Color.Set(*channels, Sender);
        return;
    }
    efull->setText(text.left(qsizetype(LongestReadableTriplet(units))));
    efull->setSelStart(std::numeric_limits<int>::max());
}
