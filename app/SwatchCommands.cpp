#include "ColorsForm.h"

#include "CssForms.h"
#include "CurrentColor.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QMenu>

void TfrmColors::cSafeClick(QObject *Sender)
{
    const bool safe = cSafe->isChecked();
    for (const TChannelRow &row : ChannelRows)
        row.Decimal->setIncrement(safe ? SafeStep : 1);
    Color->SetSafeColors(safe, Sender);
}

void TfrmColors::btnCcClick(QObject *Sender)
{
    QGuiApplication::clipboard()->setText(static_cast<QAbstractButton *>(Sender)->text());
}

// The menu offers the clicked button's color, the current one or its web-safe neighbour, in every
// form CSS reads; the chosen entry's text goes to the clipboard as it stands.
void TfrmColors::btnCcContextPopup(QObject *Sender, const QPoint &MousePos)
{
    auto *button = static_cast<QAbstractButton *>(Sender);
    const TPanel *swatch = (button == btnCc || button == btnceq) ? clr : webclr;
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

void TfrmColors::btnmvSafeClick(QObject *Sender)
{
    Color->Set(SafeChannels(Color->Channels()), Sender);
}

void TfrmColors::clrClick(QObject *)
{
    VelSafePalette1->setVisible(false);
    if (!sysclr)
        sysclr = new QColorDialog(this);
    sysclr->setCurrentColor(ResolveColor(clr->Color(), clr->palette()));
    if (sysclr->exec() == QDialog::Accepted)
        clrpick->setColor(FromQColor(sysclr->currentColor()));
}

void TfrmColors::webclrClick(QObject *)
{
    VelSafePalette1->setColor(webclr->Color());
    VelSafePalette1->setVisible(VelSafePalette1->isHidden());
}

void TfrmColors::VelSafePalette1Mousedown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int,
                                          int)
{
    clrpick->setColor(VelSafePalette1->Color());
    VelSafePalette1->setVisible(false);
}
