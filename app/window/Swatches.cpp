#include "Swatches.h"

#include "ActiveControl.h"
#include "Contrast.h"
#include "CssForms.h"
#include "CurrentColor.h"
#include "Panel.h"
#include "QtColors.h"
#include "VelColorPick.h"
#include "VelSafePalette.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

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

TSwatches::TSwatches(QWidget *window, const TControls &controls, TCurrentColor &color)
    : QObject(window), FWindow(window), Controls(controls), Color(color)
{
}

// The swatches, the picker, the palette and the mark, then the codes.
void TSwatches::UpdateColor()
{
    const TColorChannels current = Color.Channels();
    const TColorChannels safe = SafeChannels(current);
    Controls.clr->setColor(RGB(current));
    Controls.clrpick->setColor(RGB(current));
    Controls.clrpick->setSafeColors(Color.SafeColors());
    Controls.webclr->setColor(RGB(safe));
    MarkOn(Controls.Label12, Controls.webclr->Color());
    Controls.VelSafePalette1->setColor(Controls.webclr->Color());
    Controls.lsmile->setVisible(Controls.clr->Color() == Controls.webclr->Color());
    Controls.btnCc->setText(ColorCodeText(current));
    Controls.btnceq->setText(Text(QuotedCode(Controls.btnCc->text().toStdString())));
    Controls.btnWebc->setText(ColorCodeText(safe));
    Controls.btnweq->setText(Text(QuotedCode(Controls.btnWebc->text().toStdString())));
}

void TSwatches::clrpickChange(QObject *Sender)
{
    Color.Set({Controls.clrpick->Red(), Controls.clrpick->Green(), Controls.clrpick->Blue()},
              Sender);
}

void TSwatches::clrpickMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    ClearActiveControl(FWindow);
}

void TSwatches::cSafeClick(QObject *Sender)
{
    Color.SetSafeColors(Controls.cSafe->isChecked(), Sender);
}

void TSwatches::btnCcClick(QObject *Sender)
{
    QGuiApplication::clipboard()->setText(static_cast<QAbstractButton *>(Sender)->text());
}

// The menu offers the clicked button's color, the current one or its web-safe neighbour, in every
// form CSS reads; the chosen entry's text goes to the clipboard as it stands.
void TSwatches::btnCcContextPopup(QObject *Sender, const QPoint &MousePos)
{
    auto *button = static_cast<QAbstractButton *>(Sender);
    const TPanel *swatch
        = (button == Controls.btnCc || button == Controls.btnceq) ? Controls.clr : Controls.webclr;
    QMenu menu(button);
    menu.setTitle(tr("Copy as"));
    menu.setWindowTitle(menu.title());
    menu.addSection(menu.title());
    // The form travels as the entry's data: a desktop may add mnemonic marks to entry texts.
    for (const std::string &form : CopyAsForms(SplitRGB(swatch->Color())))
        menu.addAction(QString::fromStdString(form))->setData(QString::fromStdString(form));
    if (const QAction *chosen = menu.exec(button->mapToGlobal(MousePos)))
        QGuiApplication::clipboard()->setText(chosen->data().toString());
}

void TSwatches::btnmvSafeClick(QObject *Sender)
{
    Color.Set(SafeChannels(Color.Channels()), Sender);
}

void TSwatches::clrClick(QObject *)
{
    Controls.VelSafePalette1->setVisible(false);
    if (!sysclr)
        sysclr = new QColorDialog(FWindow);
    sysclr->setCurrentColor(ResolveColor(Controls.clr->Color(), Controls.clr->palette()));
    if (sysclr->exec() == QDialog::Accepted)
        Controls.clrpick->setColor(FromQColor(sysclr->currentColor()));
}

void TSwatches::webclrClick(QObject *)
{
    Controls.VelSafePalette1->setColor(Controls.webclr->Color());
    Controls.VelSafePalette1->setVisible(Controls.VelSafePalette1->isHidden());
}

void TSwatches::VelSafePalette1Mousedown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int,
                                          int)
{
    Controls.clrpick->setColor(Controls.VelSafePalette1->Color());
    Controls.VelSafePalette1->setVisible(false);
}
