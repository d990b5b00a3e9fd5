#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<TColor, QPalette::ColorRole>, 4> SystemColorRoles = {{
    {clWindow, QPalette::Base},
    {clWindowText, QPalette::Text},
    {clHighlight, QPalette::Highlight},
    {clHighlightText, QPalette::HighlightedText},
}};
} // namespace

QColor ResolveColor(TColor color, const QPalette &palette)
{
    for (const auto &[systemColor, role] : SystemColorRoles) {
        if (color == systemColor)
            return palette.color(role);
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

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
