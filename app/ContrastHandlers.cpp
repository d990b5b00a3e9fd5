#include "ColorsForm.h"

#include "ActiveControl.h"
#include "ColorListText.h"
#include "ContrastWindow.h"
#include "CurrentColor.h"
#include "ErrorReport.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace {
// Right of the main window, or left of it where the screen ends, and never off the screen; where
// the desktop lets a program place its windows.
QPoint BesideOf(const QRect &main, const QSize &size, const QRect &screen)
{
    constexpr int Gap = 8;
    int x = main.right() + 1 + Gap;
    if (x + size.width() > screen.right() + 1)
        x = main.left() - Gap - size.width();
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    const int y = std::clamp(main.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}
} // namespace

// The window is made when it is first asked for, and kept, hidden, when closed.
void TfrmColors::OpenContrast(const std::optional<TColorChannels> &background)
{
    if (!Contrast) {
        Contrast = new TContrastWindow(this);
        // The user works in the other window: no editor here keeps an old value, as after a
        // press on the picker.
        Contrast->OnUseAsCurrent = [this](const TColorChannels &color) {
            ClearActiveControl(this);
            clrpick->setColor(RGB(color));
        };
        // It follows the current color from now on.
        ConnectGuarded(Color, &TCurrentColor::Changed, Contrast,
                       [this] { Contrast->setCurrentColor(Color->Channels()); });
        Contrast->move(
            BesideOf(frameGeometry(), Contrast->sizeHint(), screen()->availableGeometry()));
    }
    Contrast->setCurrentColor(Color->Channels());
    Contrast->FollowWithText(background);
    Contrast->show();
    Contrast->raise();
    Contrast->activateWindow();
}

void TfrmColors::actContrastExecute(QObject *)
{
    OpenContrast(std::nullopt);
}

void TfrmColors::clrContextPopup(QObject *, const QPoint &MousePos)
{
    QMenu menu(clr);
    menu.addAction(actContrast);
    menu.exec(clr->mapToGlobal(MousePos));
}

// The row under the pointer, or for the keyboard's menu key the focused row; the menu leaves the
// current color and the list's selection as they are.
void TfrmColors::colorlistContextPopup(QObject *, const QPoint &MousePos)
{
    const QModelIndex under = colorlist->indexAt(MousePos);
    const int row = under.isValid() ? under.row() : colorlist->ItemIndex();
    if (row < 0)
        return;
    const std::optional<TColor> color = ItemColor(colorlist->Item(row));
    QMenu menu(colorlist);
    QAction *check = menu.addAction(tr("Check contrast\u2026"));
    QAction *asText = nullptr;
    if (Contrast && Contrast->isVisible()) {
        menu.addAction(tr("Use as background"));
        asText = menu.addAction(tr("Use as text"));
    }
    menu.addSeparator();
    QAction *rename = menu.addAction(tr("Rename\u2026"));
    rename->setShortcut(Qt::Key_F2); // shown in the menu; the list itself takes the key
    for (QAction *action : menu.actions())
        action->setEnabled(color.has_value());
    const QAction *chosen = menu.exec(colorlist->viewport()->mapToGlobal(MousePos));
    if (!chosen || !color)
        return;
    if (chosen == rename) {
        RenameColor(row);
        return;
    }
    const TColorChannels channels = SplitRGB(*color);
    if (chosen == check)
        OpenContrast(channels);
    else
        Contrast->setSideColor(chosen == asText ? TContrastWindow::Text
                                                : TContrastWindow::Background,
                               channels);
}
