#pragma once

class QPainter;
class QRect;

// The classic focus rectangle: every other pixel of the rectangle's outermost ring inverted, and
// nothing inside it touched, so that a color shown inside keeps its exact pixels. Inverted, it
// shows on a light ground and on a dark one alike. Styles draw their own focus frames, some of
// them filled with a translucent color.
void DrawFocusRect(QPainter &painter, const QRect &rect);
