#include "ColorListPanel.h"

#include "ColorListDrawing.h"
#include "ColorListFile.h"
#include "ColorListKeeper.h"
#include "ColorListText.h"
#include "ContrastOpener.h"
#include "CurrentColor.h"
#include "ItemName.h"
#include "ListBox.h"
#include "OffGuiThread.h"
#include "PaletteFileTypes.h"
#include "UserListFolder.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>

namespace {
// The two file dialogs share everything but their title, direction and name. Qt's own dialog, so
// that the default suffix and the "any name" rule hold on every desktop. The suffix added to a
// typed name follows the chosen filter.
QFileDialog *ColorListDialog(QWidget *owner, QFileDialog::AcceptMode mode, const QString &title,
                             const QString &name)
{
    auto *dialog = new QFileDialog(owner, title);
    dialog->setObjectName(name);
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
TColorListPanel::TColorListPanel(QWidget *window, const TControls &controls, TCurrentColor &color,
                                 TContrastOpener &contrast)
    : QObject(window), FWindow(window), Controls(controls), Color(color), Contrast(contrast),
      ListKeeper(std::make_unique<TColorListKeeper>(*Controls.colorlist, KeptColorListPath()))
{
    ListKeeper->Start(StartupColorList(StartupColorListPath(DefaultColorListPath())));
}

TColorListPanel::~TColorListPanel() = default;

void TColorListPanel::StopKeeping()
{
    ListKeeper.reset();
}

void TColorListPanel::btnAddClick2(QObject *)
{
    Controls.colorlist->Add(ColorCode(Color.Channels()));
}

void TColorListPanel::btnDelClick2(QObject *)
{
    if (Controls.colorlist->ItemIndex() < 0)
        return;
    Controls.colorlist->Delete(Controls.colorlist->ItemIndex());
}

// F2 renames the focus row, as in the desktop's file managers.
void TColorListPanel::colorlistKeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Delete)
        btnDelClick2(Controls.btnDel);
    else if (Key == Qt::Key_F2)
        RenameColor(Controls.colorlist->currentIndex().row());
}

void TColorListPanel::RenameColor(int row)
{
    if (row < 0)
        return;
    const std::string item = Controls.colorlist->Item(row);
    const std::optional<TItemParts> parts = SplitItem(item);
    if (!parts)
        return;
    QInputDialog dialog(FWindow);
    dialog.setWindowTitle(tr("Rename color"));
    dialog.setLabelText(tr("&Name of %1:").arg(QString::fromUtf8(parts->Code)));
    dialog.setTextValue(QString::fromUtf8(parts->Name));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::string renamed = JoinItem(parts->Code, dialog.textValue().toStdString());
    if (renamed != item)
        Controls.colorlist->SetItem(row, renamed);
}

// An item that holds no color code leaves the current color as it is.
void TColorListPanel::colorlistClick2(QObject *Sender)
{
    if (Controls.colorlist->ItemIndex() < 0)
        return;
    const std::optional<TColor> color
        = ItemColor(Controls.colorlist->Item(Controls.colorlist->ItemIndex()));
    if (!color)
        return;
    Color.Set(SplitRGB(*color), Sender);
}

// The row under the pointer, or for the keyboard's menu key the focused row; the menu leaves the
// current color and the list's selection as they are.
void TColorListPanel::colorlistContextPopup(QObject *, const QPoint &MousePos)
{
    const QModelIndex under = Controls.colorlist->indexAt(MousePos);
    const int row = under.isValid() ? under.row() : Controls.colorlist->ItemIndex();
    if (row < 0)
        return;
    const std::optional<TColor> color = ItemColor(Controls.colorlist->Item(row));
    QMenu menu(Controls.colorlist);
    const TContrastOpener::TRowEntries contrast = Contrast.AddRowEntries(menu);
    menu.addSeparator();
    QAction *rename = menu.addAction(tr("Rename\u2026"));
    rename->setShortcut(Qt::Key_F2); // shown in the menu; the list itself takes the key
    for (QAction *action : menu.actions())
        action->setEnabled(color.has_value());
    const QAction *chosen = menu.exec(Controls.colorlist->viewport()->mapToGlobal(MousePos));
    if (!chosen || !color)
        return;
    if (chosen == rename)
        RenameColor(row);
    else
        Contrast.RunRowEntry(contrast, chosen, SplitRGB(*color));
}

void TColorListPanel::colorlistDrawItem2(TListBox *Control, int Index, const QRect &Rect,
                                    TOwnerDrawState State, TCanvas &Canvas)
{
    DrawColorListRow(Canvas, Rect, Control->Item(Index), State.Selected);
}

// The file is read before the list is touched: a file that cannot be read leaves the list as it
// was, and the error report tells why. A large file is read while the window keeps painting.
void TColorListPanel::btnLoadClick2(QObject *)
{
    if (!o)
        o = ColorListDialog(FWindow, QFileDialog::AcceptOpen, tr("Load color list"),
                            QStringLiteral("o"));
    const QString path = ChosenFile(*o);
    if (path.isEmpty())
        return;
    Controls.colorlist->Assign(RunOffGuiThread([&path] { return ReadColorListFile(path); }));
    ListKeeper->SetClean();
}

void TColorListPanel::btnSaveClick2(QObject *)
{
    if (!s)
        s = ColorListDialog(FWindow, QFileDialog::AcceptSave, tr("Save color list"),
                            QStringLiteral("s"));
    const QString path = ChosenFile(*s);
    if (path.isEmpty())
        return;
    WritePaletteFile(path, SaveFormat(s->selectedNameFilter(), path), Controls.colorlist->Items());
    ListKeeper->SetClean();
}
