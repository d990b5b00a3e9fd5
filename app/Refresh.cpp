#include "ColorsForm.h"

#include "ActiveControl.h"
#include "Contrast.h"
#include "ContrastWindow.h"
#include "QtColors.h"

TChannel CurRed = 0;
TChannel CurGreen = 0;
TChannel CurBlue = 0;

void RoundCurrentToSafe()
{
    CurRed = SafeChannel(CurRed);
    CurGreen = SafeChannel(CurGreen);
    CurBlue = SafeChannel(CurBlue);
}

namespace {
QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

// A mark that lies on a swatch, not on the window: it takes the swatch's best contrast, which
// reads in either scheme, and the swatch as its ground.
void MarkOn(QLabel *mark, TColor swatch)
{
    const TColorChannels ink = BestContrastOn(SplitRGB(swatch));
    QPalette palette = mark->palette();
    palette.setColor(QPalette::Window, ToQColor(swatch));
    palette.setColor(QPalette::WindowText, ToQColor(ink));
    if (palette == mark->palette())
        return;
    mark->setPalette(palette);
}
} // namespace

// Writes the current color into every view, in a fixed order. Writes that change a view raise its
// change handler, which may refresh again, nested; the nesting ends because every setter ignores
// the value it already holds.
void TfrmColors::UpdateColor()
{
    // A channel typed or pasted outside 0..255 is cut to its low 8 bits, as the picker would do;
    // otherwise a longer code would reach the triplet box, which reads it pair by pair and jumps
    // to an unrelated color.
    CurRed &= 0xFF;
    CurGreen &= 0xFF;
    CurBlue &= 0xFF;
    if (clrpick->SafeColors())
        RoundCurrentToSafe();
    clr->setColor(RGB(CurRed, CurGreen, CurBlue));
    clrpick->setColor(RGB(CurRed, CurGreen, CurBlue));
    webclr->setColor(RGB(SafeChannel(CurRed), SafeChannel(CurGreen), SafeChannel(CurBlue)));
    MarkOn(Label12, webclr->Color());
    VelSafePalette1->setColor(webclr->Color());
    lsmile->setVisible(clr->Color() == webclr->Color());

    // An editor with the focus belongs to the user: its text is not overwritten.
    for (const TChannelRow &row : ChannelRows) {
        if (ActiveControl(this) != row.Decimal)
            row.Decimal->setValue(*row.Channel);
    }
    for (const TChannelRow &row : ChannelRows) {
        if (ActiveControl(this) != row.Hex)
            row.Hex->setText(Text(ChannelHex(*row.Channel)));
    }

    btnCc->setText(Text(ColorCode(CurRed, CurGreen, CurBlue)));
    efull->setText(btnCc->text());
    btnceq->setText(Text(QuotedCode(btnCc->text().toStdString())));
    btnWebc->setText(
        Text(ColorCode(SafeChannel(CurRed), SafeChannel(CurGreen), SafeChannel(CurBlue))));
    btnweq->setText(Text(QuotedCode(btnWebc->text().toStdString())));
    if (Contrast)
        Contrast->setCurrentColor({CurRed, CurGreen, CurBlue});
}

void TfrmColors::clrpickChange(QObject *)
{
    CurRed = clrpick->Red() & 0xFF;
    CurGreen = clrpick->Green() & 0xFF;
    CurBlue = clrpick->Blue() & 0xFF;
    UpdateColor();
}

void TfrmColors::clrpickMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    ClearActiveControl(this);
}
