#pragma once

#include <QCoreApplication>
#include <QObject>

class QCheckBox;
class QColorDialog;
class QLabel;
class QPoint;
class QPushButton;
class QToolButton;
class TCurrentColor;
class TPanel;
class TVelColorPick;
class TVelSafePalette;

// The gradient picker, the color swatch and its web-safe neighbour with the mark between them,
// the copy buttons with the codes of both, and the web-safe commands: the system color dialog from
// the color swatch, the palette from the web-safe one, the snap button and the web-safe switch.
class TSwatches : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(TfrmColors)

public:
    struct TControls
    {
        TVelColorPick *clrpick;
        TPanel *clr;
        TPanel *webclr;
        QLabel *Label12; // the web-safe swatch's mark
        TVelSafePalette *VelSafePalette1;
        QLabel *lsmile;
        QPushButton *btnCc;
        QPushButton *btnceq;
        QPushButton *btnWebc;
        QPushButton *btnweq;
        QToolButton *btnmvSafe;
        QCheckBox *cSafe;
    };

    // window: whose active control a press on the picker clears, and the dialog's owner.
    TSwatches(QWidget *window, const TControls &controls, TCurrentColor &color);

    // Follows the current color.
    void UpdateColor();

    void clrpickChange(QObject *Sender);
    void clrpickMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                          int X, int Y);
    void cSafeClick(QObject *Sender);
    void btnCcClick(QObject *Sender);
    // The copy buttons' menu of the forms of their color.
    void btnCcContextPopup(QObject *Sender, const QPoint &MousePos);
    void btnmvSafeClick(QObject *Sender);
    void clrClick(QObject *Sender);
    void webclrClick(QObject *Sender);
    void VelSafePalette1Mousedown(QObject *Sender, Qt::MouseButton Button,
                                  Qt::KeyboardModifiers Shift, int X, int Y);

private:
    QWidget *FWindow;
    TControls Controls;
    TCurrentColor &Color;
    QColorDialog *sysclr = nullptr;
};
