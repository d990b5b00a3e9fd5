#pragma once

#include "Color.h"

#include <QCoreApplication>
#include <QObject>

#include <array>

class TCurrentColor;
class TEdit;
class TSpinButton;
class TSpinEdit;

// The channel rows (for red, green and blue a decimal editor, a hexadecimal editor and a stepper)
// and the triplet box: views of the current color that set it too. An editor with the keyboard
// focus belongs to the user: following the color leaves its text as typed.
class TChannelRows : public QObject
{
public:
    // The editors of one channel, the channel they edit, and the decimal editor's own handler.
    struct TRow
    {
        TSpinEdit *Decimal = nullptr;
        TEdit *Hex = nullptr;
        TSpinButton *Stepper = nullptr;
        TChannel TColorChannels::*Channel = nullptr;
        void (TChannelRows::*DecimalChange)(QObject *Sender) = nullptr;
    };
    // Red, green, blue: the order in which each kind of editor follows the color.
    using TRows = std::array<TRow, 3>;

    // window: whose active control keeps its text.
    TChannelRows(QWidget *window, const TRows &rows, TEdit *triplet, TCurrentColor &color);

    const TRows &Rows() const { return FRows; }

    // Follows the current color.
    void UpdateColor();

    void drKeyPress(QObject *Sender, QChar &Key);
    void drChange(QObject *Sender);
    void dgChange(QObject *Sender);
    void dbChange(QObject *Sender);
    void MyLeave(QObject *Sender);
    void c1KeyPress(QObject *Sender, QChar &Key);
    void c1Change(QObject *Sender);
    void c1Exit(QObject *Sender);
    void u1DownClick(QObject *Sender);
    void u1UpClick(QObject *Sender);
    void efullChange(QObject *Sender);

private:
    const TRow &RowOf(QObject *Sender) const;
    // The current color with the row's channel set to value.
    void SetChannel(const TRow &row, TChannel value, QObject *origin);
    void TakeDecimal(QObject *Sender);
    void StepChannel(QObject *Sender, int direction);

    QWidget *FWindow;
    TRows FRows;
    TEdit *efull;
    TCurrentColor &Color;
};
