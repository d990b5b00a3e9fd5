#include "ColorsForm.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>

void TfrmColors::cSafeClick(QObject *)
{
    clrpick->setSafeColors(cSafe->isChecked());
    const int increment = clrpick->SafeColors() ? SafeStep : 1;
    for (TSpinEdit *editor : {dr, dg, db})
        editor->setIncrement(increment);
    UpdateColor();
}

void TfrmColors::btnCcClick(QObject *Sender)
{
    QGuiApplication::clipboard()->setText(static_cast<QAbstractButton *>(Sender)->text());
}

void TfrmColors::btnmvSafeClick(QObject *)
{
    CurRed = SafeChannel(CurRed);
    CurGreen = SafeChannel(CurGreen);
    CurBlue = SafeChannel(CurBlue);
    UpdateColor();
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
