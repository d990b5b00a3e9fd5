#include "ColorsForm.h"

#include "ActiveControl.h"
#include "Contrast.h"
#include "CurrentColor.h"
#include "QtColors.h"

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

// Writes the current color into every view of the window, in a fixed order. Writes that change a
// view raise its change handler, which sets the color it was given and so changes nothing.
void TfrmColors::UpdateColor()
{
    const TColorChannels current = Color->Channels();
    const TColorChannels safe = SafeChannels(current);
    clr->setColor(RGB(current));
    clrpick->setColor(RGB(current));
    clrpick->setSafeColors(Color->SafeColors());
    webclr->setColor(RGB(safe));
    MarkOn(Label12, webclr->Color());
    VelSafePalette1->setColor(webclr->Color());
    lsmile->setVisible(clr->Color() == webclr->Color());

    // An editor with the focus belongs to the user: its text is not overwritten.
    for (const TChannelRow &row : ChannelRows) {
        if (ActiveControl(this) != row.Decimal)
            row.Decimal->setValue(current.*row.Channel);
    }
    for (const TChannelRow &row : ChannelRows) {
        if (ActiveControl(this) != row.Hex)
            row.Hex->setText(Text(ChannelHex(current.*row.Channel)));
    }

    btnCc->setText(Text(ColorCode(current)));
    efull->setText(btnCc->text());
    btnceq->setText(Text(QuotedCode(btnCc->text().toStdString())));
    btnWebc->setText(Text(ColorCode(safe)));
    btnweq->setText(Text(QuotedCode(btnWebc->text().toStdString())));
}

void TfrmColors::clrpickChange(QObject *Sender)
{
    Color->Set({clrpick->Red(), clrpick->Green(), clrpick->Blue()}, Sender);
}

void TfrmColors::clrpickMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    ClearActiveControl(this);
}
