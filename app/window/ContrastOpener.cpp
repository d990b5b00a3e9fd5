/*
 * Creates one contrast window on first demand and reuses it for every later opening, wherever the
 * request comes from. Opening passes it the current color and an optional background, then brings
 * it to the front. Colors flow both ways: changes of the current color go to the window, and a
 * color taken there goes back through the picker. A row menu is served in two steps, with the
 * entries made by AddRowEntries handed to RunRowEntry once the user has chosen.
 */
#include "ContrastOpener.h"

#include "ActiveControl.h"
#include "ContrastWindow.h"
#include "CurrentColor.h"
#include "ErrorReport.h"
#include "Panel.h"
#include "VelColorPick.h"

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
    // On a screen 0 to 1919 wide, a main window from 1000 to 1599 gives x = 1608; a width of 400
    // would end at 2008, past 1920, so x becomes 1000 - 8 - 400 = 592.
    if (x + size.width() > screen.right() + 1)
        x = main.left() - Gap - size.width();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when the window is wider than the screen; it then starts at the left edge.
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    const int y = std::clamp(main.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}
} // namespace

TContrastOpener::TContrastOpener(QWidget *window, QAction *actContrast, TPanel *clr,
                                 TVelColorPick *clrpick, TCurrentColor &color)
    : QObject(window), FWindow(window), actContrast(actContrast), clr(clr), clrpick(clrpick),
      Color(color)
{
}

void TContrastOpener::OpenContrast(const std::optional<TColorChannels> &background)
{
    if (!Contrast) {
        Contrast = new TContrastWindow(FWindow);
        // The user works in the other window: no editor here keeps an old value, as after a
        // press on the picker.
        Contrast->OnUseAsCurrent = [this](const TColorChannels &color) {
            ClearActiveControl(FWindow);
            clrpick->setColor(RGB(color));
        };
        // It follows the current color from now on.
        ConnectGuarded(&Color, &TCurrentColor::Changed, Contrast,
                       [this] { Contrast->setCurrentColor(Color.Channels()); });
        // Placed only at creation, so later openings don't move it back beside the main window.
        Contrast->move(BesideOf(FWindow->frameGeometry(), Contrast->sizeHint(),
                                FWindow->screen()->availableGeometry()));
    }
    Contrast->setCurrentColor(Color.Channels());
    Contrast->FollowWithText(background);
    Contrast->show();
    Contrast->raise();
    Contrast->activateWindow();
}

void TContrastOpener::actContrastExecute(QObject *)
{
    OpenContrast(std::nullopt);
}

void TContrastOpener::clrContextPopup(QObject *, const QPoint &MousePos)
{
    QMenu menu(clr);
    menu.addAction(actContrast);
    menu.exec(clr->mapToGlobal(MousePos));
}

TContrastOpener::TRowEntries TContrastOpener::AddRowEntries(QMenu &menu) const
{
    TRowEntries entries;
    entries.Check = menu.addAction(tr("Check contrast\u2026"));
    if (Contrast && Contrast->isVisible()) {
        entries.AsBackground = menu.addAction(tr("Use as background"));
        entries.AsText = menu.addAction(tr("Use as text"));
    }
    return entries;
}

bool TContrastOpener::RunRowEntry(const TRowEntries &entries, const QAction *chosen,
                                  const TColorChannels &color)
{
    // Entries not offered stay null, so a null choice would match one of them below and reach
    // Contrast, which may not exist yet.
    if (!chosen)
        return false;
    if (chosen == entries.Check)
        OpenContrast(color);
    else if (chosen == entries.AsBackground)
        Contrast->setSideColor(TContrastWindow::Background, color);
    else if (chosen == entries.AsText)
        Contrast->setSideColor(TContrastWindow::Text, color);
    else
        return false;
    return true;
}
