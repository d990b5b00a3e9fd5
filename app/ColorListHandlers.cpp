#include "ColorsForm.h"

#include "ColorListDrawing.h"
#include "ColorListFile.h"
#include "ColorListKeeper.h"
#include "ColorListText.h"
#include "CurrentColor.h"
#include "ItemName.h"
#include "OffGuiThread.h"
#include "PaletteFileTypes.h"
#include "UserListFolder.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QInputDialog>

namespace {
// The two file dialogs share everything but their title and direction. Qt's own dialog, so that
// the default suffix and the "any name" rule hold on every desktop. The suffix added to a typed
// name follows the chosen filter.
QFileDialog *ColorListDialog(QWidget *owner, QFileDialog::AcceptMode mode, const QString &title)
{
    auto *dialog = new QFileDialog(owner, title);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(PaletteFileFilters());
    dialog->setDefaultSuffix(QStringLiteral("clr"));
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    // The name box's completion list is a window of its own, which hiding the dialog leaves up.
    // Return pressed while it is up reaches the box, which accepts the dialog, and the completer
    // keeps the list, as the hidden box still holds the focus. Left up, the list would swallow
    // the next click on the main window.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter *completer : dialog->findChildren<QCompleter *>()) {
            if (QAbstractItemView *list = completer->popup())
                list->hide();
        }
    });
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString &filter) {
        dialog->setDefaultSuffix(SuffixOfFilter(filter));
    });
    return dialog;
}

// The chosen file, or an empty name when the user cancelled.
QString ChosenFile(QFileDialog &dialog)
{
    if (ExecOfferingUserListFolder(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

// A list the user did not save comes back in place of the start list.
void TfrmColors::LoadStartupColorList()
{
    ListKeeper = std::make_unique<TColorListKeeper>(*colorlist, KeptColorListPath());
    ListKeeper->Start(StartupColorList(StartupColorListPath(DefaultColorListPath())));
}

void TfrmColors::btnAddClick2(QObject *)
{
    colorlist->Add(ColorCode(clr->Color()));
}

void TfrmColors::btnDelClick2(QObject *)
{
    if (colorlist->ItemIndex() < 0)
        return;
    colorlist->Delete(colorlist->ItemIndex());
}

// F2 renames the focus row, as in the desktop's file managers.
void TfrmColors::colorlistKeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Delete)
        btnDelClick2(btnDel);
    else if (Key == Qt::Key_F2)
        RenameColor(colorlist->currentIndex().row());
}

void TfrmColors::RenameColor(int row)
{
    if (row < 0)
        return;
    const std::string item = colorlist->Item(row);
    const std::optional<TItemParts> parts = SplitItem(item);
    if (!parts)
        return;
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Rename color"));
    dialog.setLabelText(tr("&Name of %1:").arg(QString::fromUtf8(parts->Code)));
    dialog.setTextValue(QString::fromUtf8(parts->Name));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::string renamed = JoinItem(parts->Code, dialog.textValue().toStdString());
    if (renamed != item)
        colorlist->SetItem(row, renamed);
}

// An item that holds no color code leaves the current color as it is.
void TfrmColors::colorlistClick2(QObject *Sender)
{
    if (colorlist->ItemIndex() < 0)
        return;
    const std::optional<TColor> color = ItemColor(colorlist->Item(colorlist->ItemIndex()));
    if (!color)
        return;
    Color->Set(SplitRGB(*color), Sender);
}

void TfrmColors::colorlistDrawItem2(TListBox *Control, int Index, const QRect &Rect,
                                    TOwnerDrawState State, TCanvas &Canvas)
{
    DrawColorListRow(Canvas, Rect, Control->Item(Index), State.Selected);
}

// The file is read before the list is touched: a file that cannot be read leaves the list as it
// was, and the error report tells why. A large file is read while the window keeps painting.
void TfrmColors::btnLoadClick2(QObject *)
{
    if (!o)
        o = ColorListDialog(this, QFileDialog::AcceptOpen, tr("Load color list"));
    const QString path = ChosenFile(*o);
    if (path.isEmpty())
        return;
    colorlist->Assign(RunOffGuiThread([&path] { return ReadColorListFile(path); }));
    ListKeeper->SetClean();
}

void TfrmColors::btnSaveClick2(QObject *)
{
    if (!s)
        s = ColorListDialog(this, QFileDialog::AcceptSave, tr("Save color list"));
    const QString path = ChosenFile(*s);
    if (path.isEmpty())
        return;
    WritePaletteFile(path, SaveFormat(s->selectedNameFilter(), path), colorlist->Items());
    ListKeeper->SetClean();
}
