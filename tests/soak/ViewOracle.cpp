#include "ViewOracle.h"

#include "ActiveControl.h"
#include "ColorsForm.h"
#include "CurrentColor.h"
#include "FormParts.h"
#include "QtColors.h"

#include <algorithm>

namespace {
QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

QString Hex(TColor color)
{
    return QStringLiteral("%1").arg(quint32(color), 6, 16, QLatin1Char('0'));
}

bool InRange(TChannel channel)
{
    return channel >= 0 && channel <= 255;
}

std::optional<TFailure> Expect(bool holds, const char *check, const QString &detail)
{
    if (holds)
        return std::nullopt;
    return TFailure {QString::fromLatin1(check), detail};
}

QString Described(const TColorChannels &ch)
{
    return QStringLiteral("channels %1, %2, %3").arg(ch.Red).arg(ch.Green).arg(ch.Blue);
}

QString Seen(const QString &shown, const QString &expected)
{
    return QStringLiteral("shows \"%1\", expected \"%2\"").arg(shown, expected);
}
} // namespace

const QWidget *TViewOracle::FocusedEditor() const
{
    const QWidget *const editors[]
        = {FORM_CONTROL(&Form, dr),   FORM_CONTROL(&Form, dg), FORM_CONTROL(&Form, db),
           FORM_CONTROL(&Form, c1),   FORM_CONTROL(&Form, c2), FORM_CONTROL(&Form, c3),
           FORM_CONTROL(&Form, efull)};
    const QWidget *focused = ActiveControl(&Form);
    const auto editor = std::find(std::begin(editors), std::end(editors), focused);
    return editor == std::end(editors) ? nullptr : *editor;
}

void TViewOracle::Before()
{
    FocusedBefore = FocusedEditor();
}

void TViewOracle::NoteLeftEditors()
{
    const TColorChannels channels = Form.CurrentColor().Channels();
    // A change of the channels comes with a refresh, which writes every editor it may.
    for (auto left = Left.begin(); left != Left.end();) {
        const auto *edit = static_cast<const QLineEdit *>(left.key());
        if (left->Channels != channels || left->Text != edit->text())
            left = Left.erase(left);
        else
            ++left;
    }
    const QWidget *focused = FocusedEditor();
    if (FocusedBefore && FocusedBefore != focused) {
        const auto *edit = static_cast<const QLineEdit *>(FocusedBefore);
        Left.insert(FocusedBefore,
                    {edit->text(), channels, FORM_CONTROL(&Form, clrpick)->SafeColors()});
    }
    if (focused)
        Left.remove(focused);
}

bool TViewOracle::LeftAsAllowed(const QWidget *editor, const TLeft &left) const
{
    if (editor == FORM_CONTROL(&Form, efull))
        return left.Text.isEmpty(); // emptied by the user: no refresh runs on an empty box
    if (editor == FORM_CONTROL(&Form, c1) || editor == FORM_CONTROL(&Form, c2)
        || editor == FORM_CONTROL(&Form, c3))
        return !left.Text.isEmpty(); // leaving refills an empty hex editor
    // A decimal editor is clamped, and snapped in web-safe mode, when left.
    bool ok = false;
    const int value = left.Text.toInt(&ok);
    return ok && QString::number(value) == left.Text && InRange(value)
        && (!left.Safe || SafeChannel(value) == value);
}

std::optional<TFailure> TViewOracle::CheckEditor(const QWidget *editor,
                                                 const QString &expected) const
{
    const QString shown = static_cast<const QLineEdit *>(editor)->text();
    if (shown == expected)
        return std::nullopt;
    const auto left = Left.constFind(editor);
    if (left != Left.constEnd() && LeftAsAllowed(editor, *left))
        return std::nullopt;
    return TFailure {editor->objectName(), Seen(shown, expected)};
}

std::optional<TFailure> TViewOracle::After()
{
    NoteLeftEditors();
    const TColorChannels ch = Form.CurrentColor().Channels();
    const bool inRange = InRange(ch.Red) && InRange(ch.Green) && InRange(ch.Blue);
    if (auto failure = Expect(inRange, "channels within 0..255", Described(ch)))
        return failure;
    if (FocusedEditor())
        return std::nullopt;
    ++JudgedCount;
    const bool safe = SafeChannel(ch.Red) == ch.Red && SafeChannel(ch.Green) == ch.Green
        && SafeChannel(ch.Blue) == ch.Blue;
    if (auto failure = Expect(!FORM_CONTROL(&Form, clrpick)->SafeColors() || safe,
                              "web-safe channels in web-safe mode", Described(ch)))
        return failure;
    if (auto failure = CheckColors(ch))
        return failure;
    if (auto failure = CheckCaptions(ch))
        return failure;
    return CheckEditors(ch);
}

std::optional<TFailure> TViewOracle::CheckColors(const TColorChannels &ch) const
{
    const TColor color = RGB(ch.Red, ch.Green, ch.Blue);
    const TColor safeColor = RGB(SafeChannel(ch.Red), SafeChannel(ch.Green), SafeChannel(ch.Blue));
    const TVelColorPick &picker = *FORM_CONTROL(&Form, clrpick);
    const bool smile = FORM_CONTROL(&Form, lsmile)->isVisibleTo(FORM_CONTROL(&Form, grpColors));
    const std::pair<bool, const char *> colors[] = {
        {FORM_CONTROL(&Form, clr)->Color() == color, "clr"},
        {picker.Color() == color, "clrpick Color"},
        {picker.Red() == ch.Red && picker.Green() == ch.Green && picker.Blue() == ch.Blue,
         "clrpick channels"},
        {FORM_CONTROL(&Form, webclr)->Color() == safeColor, "webclr"},
        {FORM_CONTROL(&Form, VelSafePalette1)->Color() == safeColor, "VelSafePalette1 Color"},
        {smile == (color == safeColor), "lsmile"},
    };
    for (const auto &[holds, check] : colors) {
        if (holds)
            continue;
        const QString seen = QStringLiteral("; clr %1, clrpick %2 (%3, %4, %5), webclr %6, "
                                            "palette %7, lsmile %8")
                                 .arg(Hex(FORM_CONTROL(&Form, clr)->Color()), Hex(picker.Color()))
                                 .arg(picker.Red())
                                 .arg(picker.Green())
                                 .arg(picker.Blue())
                                 .arg(Hex(FORM_CONTROL(&Form, webclr)->Color()),
                                      Hex(FORM_CONTROL(&Form, VelSafePalette1)->Color()),
                                      smile ? "shown" : "hidden");
        return TFailure {QString::fromLatin1(check), Described(ch) + seen};
    }
    return std::nullopt;
}

std::optional<TFailure> TViewOracle::CheckCaptions(const TColorChannels &ch) const
{
    const QString code = ColorCodeText(ch);
    const QString safeCode
        = Text(ColorCode(SafeChannel(ch.Red), SafeChannel(ch.Green), SafeChannel(ch.Blue)));
    const std::pair<const QAbstractButton *, QString> captions[] = {
        {FORM_CONTROL(&Form, btnCc), code},
        {FORM_CONTROL(&Form, btnceq), Text(QuotedCode(code.toStdString()))},
        {FORM_CONTROL(&Form, btnWebc), safeCode},
        {FORM_CONTROL(&Form, btnweq), Text(QuotedCode(safeCode.toStdString()))},
    };
    for (const auto &[button, expected] : captions) {
        if (button->text() != expected)
            return TFailure {button->objectName(), Seen(button->text(), expected)};
    }
    return std::nullopt;
}

std::optional<TFailure> TViewOracle::CheckEditors(const TColorChannels &ch) const
{
    const std::pair<const QWidget *, QString> editors[] = {
        {FORM_CONTROL(&Form, dr), QString::number(ch.Red)},
        {FORM_CONTROL(&Form, dg), QString::number(ch.Green)},
        {FORM_CONTROL(&Form, db), QString::number(ch.Blue)},
        {FORM_CONTROL(&Form, c1), Text(ChannelHex(ch.Red))},
        {FORM_CONTROL(&Form, c2), Text(ChannelHex(ch.Green))},
        {FORM_CONTROL(&Form, c3), Text(ChannelHex(ch.Blue))},
        {FORM_CONTROL(&Form, efull), ColorCodeText(ch)},
    };
    for (const auto &[editor, expected] : editors) {
        if (auto failure = CheckEditor(editor, expected))
            return failure;
    }
    return std::nullopt;
}
