#pragma once

#include "Color.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// System colors: packed colors with the top byte set. They name a role of the palette of the
// widget being drawn and are resolved only when something is drawn with them.
constexpr TColor clWindow = static_cast<TColor>(0xFF000005u);
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008u);
constexpr TColor clHighlight = static_cast<TColor>(0xFF00000Du);
constexpr TColor clHighlightText = static_cast<TColor>(0xFF00000Eu);

// A plain color by its channel bytes, a system color by the palette.
QColor ResolveColor(TColor color, const QPalette &palette);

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
