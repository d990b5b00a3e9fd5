#pragma once

#include "Canvas.h"

#include <QRect>

#include <string>

// One row of the color list, drawn on a canvas that the list has prepared for the row: the whole
// row in the window color, the item's color from the left edge up to the middle column H (half
// the row's right edge, rounded half to even), then the item's text from H + 1, vertically
// centred. The selected row looks like the others. An item without a color code in characters
// 2 to 7 shows its text and no swatch.
void DrawColorListRow(TCanvas &Canvas, const QRect &Rect, const std::string &item, bool selected);
