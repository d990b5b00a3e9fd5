#include "ColorListDrawing.h"

#include "ColorListText.h"
#include "Rounding.h"

#include <algorithm>

namespace {
// The start of an item's text, as much as the row can show: one character for each pixel up to
// its right edge (only zero-width marks are narrower), at most four bytes each. A line of a
// hundred megabytes would otherwise be laid out whole on every repaint, which takes seconds and
// exhausts Qt's glyph buffers.
QString VisibleText(const std::string &item, const QRect &row)
{
    const auto characters = qsizetype(std::max(row.x() + row.width(), 0));
    const auto bytes = std::min<std::size_t>(item.size(), std::size_t(characters) * 4);
    return QString::fromUtf8(item.data(), qsizetype(bytes)).left(characters);
}
} // namespace

void DrawColorListRow(TCanvas &Canvas, const QRect &Rect, const std::string &item, bool selected)
{
    if (selected)
        Canvas.Brush.Color = clWindow;
    Canvas.FillRect(Rect);

    const int right = Rect.x() + Rect.width();
    const int middle = DivRoundHalfEven(right, 2);
    if (const std::optional<TColor> color = ItemColor(item)) {
        Canvas.Brush.Color = *color;
        Canvas.FillRect(QRect(Rect.left(), Rect.top(), middle - Rect.left(), Rect.height()));
    }
    Canvas.Brush.Color = clWindow;

    const QString text = VisibleText(item, Rect);
    const int textTop = Rect.top() + DivRoundHalfEven(Rect.height() - Canvas.TextHeight("qQ"), 2);
    Canvas.TextOut(middle + 1, textTop, text);
    Canvas.Font.Color = clWindowText;
    // The list drew the selected row's text color as highlighted; the text is drawn again in the
    // plain color so that the selection does not show.
    if (selected)
        Canvas.TextOut(middle + 1, textTop, text);
}
