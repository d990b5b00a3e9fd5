#include "ColorListDrawing.h"

#include "ColorListText.h"
#include "Rounding.h"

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

    const QString text = QString::fromUtf8(item);
    const int textTop = Rect.top() + DivRoundHalfEven(Rect.height() - Canvas.TextHeight("qQ"), 2);
    Canvas.TextOut(middle + 1, textTop, text);
    Canvas.Font.Color = clWindowText;
    // The list drew the selected row's text color as highlighted; the text is drawn again in the
    // plain color so that the selection does not show.
    if (selected)
        Canvas.TextOut(middle + 1, textTop, text);
}
