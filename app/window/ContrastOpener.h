#pragma once

#include "Color.h"

#include <QCoreApplication>
#include <QObject>

#include <optional>

class QAction;
class QMenu;
class QPoint;
class TContrastWindow;
class TCurrentColor;
class TPanel;
class TVelColorPick;

// Opens the contrast window, beside the main window, from the color swatch's menu, a list row's
// menu and the window's shortcut. Made when first asked for and kept, hidden, when closed, it
// follows the current color, and a color the user takes from it becomes the current color through
// the picker.
class TContrastOpener : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(TfrmColors)

public:
    TContrastOpener(QWidget *window, QAction *actContrast, TPanel *clr, TVelColorPick *clrpick,
                    TCurrentColor &color);

    TContrastWindow *Window() const { return Contrast; }

    void actContrastExecute(QObject *Sender);
    void clrContextPopup(QObject *Sender, const QPoint &MousePos);

    // The entries a list row's menu has for the row's color: check its contrast, and while the
    // window is shown, use it as either side.
    struct TRowEntries
    {
        QAction *Check = nullptr;
        QAction *AsBackground = nullptr;
        QAction *AsText = nullptr;
    };
    TRowEntries AddRowEntries(QMenu &menu) const;
    // Does what the chosen entry says with the row's color; false when it was none of them.
    bool RunRowEntry(const TRowEntries &entries, const QAction *chosen,
                     const TColorChannels &color);

private:
    // Text follows the current color, on the background given or the one it had.
    void OpenContrast(const std::optional<TColorChannels> &background);

    QWidget *FWindow;
    QAction *actContrast;
    TPanel *clr;
    TVelColorPick *clrpick;
    TCurrentColor &Color;
    TContrastWindow *Contrast = nullptr;
};
