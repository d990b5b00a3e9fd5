#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>

TFont::TFont(const QFont &font, TColor color) : QFont(font), Color(color) { }

TCanvas::TCanvas(QPainter &painter, const QPalette &palette, const TFont &font)
    : Font(font), Painter(painter), Palette(palette)
{
}

void TCanvas::FillRect(const QRect &rect)
{
    if (!rect.isEmpty())
        Painter.fillRect(rect, Resolve(Brush.Color));
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    FillRect(QRect(QPoint(x, y), TextExtent(text)));
    Painter.setFont(Font);
    Painter.setPen(Resolve(Font.Color));
    Painter.drawText(x, y + QFontMetrics(Font, Painter.device()).ascent(), text);
}

int TCanvas::TextHeight(const QString &text) const
{
    return TextExtent(text).height();
}

QSize TCanvas::TextExtent(const QString &text) const
{
    return QFontMetrics(Font, Painter.device()).size(Qt::TextSingleLine, text);
}

QColor TCanvas::Resolve(TColor color) const
{
    return ResolveColor(color, Palette);
}
