#pragma once

#include "SystemColors.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

struct TBrush
{
    TColor Color = clWindow;
};

class TFont : public QFont
{
public:
    explicit TFont(const QFont &font = QFont(), TColor color = clWindowText);

    TColor Color;
};

// A drawing surface with the state that owner-drawing code sets step by step: the brush fills and
// is the opaque background of text, the font draws text in its own color.
class TCanvas
{
public:
    TCanvas(QPainter &painter, const QPalette &palette, const TFont &font);

    TBrush Brush;
    TFont Font;

    // An empty rectangle draws nothing.
    void FillRect(const QRect &rect);
    // (x, y) is the top left of the text's cell, which is filled with the brush first.
    void TextOut(int x, int y, const QString &text);
    int TextHeight(const QString &text) const;

private:
    QSize TextExtent(const QString &text) const;
    QColor Resolve(TColor color) const;

    QPainter &Painter;
    QPalette Palette;
};
