#pragma once

#include <QCoreApplication>
#include <QObject>

#include <memory>

class QFileDialog;
class QPoint;
class QPushButton;
class QRect;
class TCanvas;
class TColorListKeeper;
class TContrastOpener;
class TCurrentColor;
class TListBox;
struct TOwnerDrawState;

// The color list with its buttons: a click on a row makes its color the current one, Add adds the
// current color, Load and Save go through files of every palette type, and a list the user did
// not save is kept for the next start.
class TColorListPanel : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(TfrmColors)

public:
    struct TControls
    {
        TListBox *colorlist;
        QPushButton *btnAdd;
        QPushButton *btnDel;
        QPushButton *btnLoad;
        QPushButton *btnSave;
    };

    // window: the dialogs' owner. The list starts with the list kept, or the start list.
    TColorListPanel(QWidget *window, const TControls &controls, TCurrentColor &color,
                    TContrastOpener &contrast);
    ~TColorListPanel() override;

    // Keeps what is not saved now, while the list is still there, and nothing after: the window
    // closes.
    void StopKeeping();

    void btnAddClick2(QObject *Sender);
    void btnDelClick2(QObject *Sender);
    void colorlistKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void colorlistClick2(QObject *Sender);
    void colorlistDrawItem2(TListBox *Control, int Index, const QRect &Rect, TOwnerDrawState State,
                            TCanvas &Canvas);
    void colorlistContextPopup(QObject *Sender, const QPoint &MousePos);
    void btnLoadClick2(QObject *Sender);
    void btnSaveClick2(QObject *Sender);

private:
    // Asks for a new name of the row's color; the code stays as it is. Rows without a color have
    // no name to change.
    void RenameColor(int row);

    QWidget *FWindow;
    TControls Controls;
    TCurrentColor &Color;
    TContrastOpener &Contrast;
    QFileDialog *o = nullptr;
    QFileDialog *s = nullptr;
    std::unique_ptr<TColorListKeeper> ListKeeper;
};
