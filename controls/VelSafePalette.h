#pragma once

#include "Color.h"
#include "Events.h"

#include <QImage>
#include <QWidget>

// The 216 web-safe colors as a grid of 10 x 10 cells, 18 columns by 12 rows, red changing
// slowest and blue fastest. The cell of Color wears a frame; a press on a cell takes the color it
// shows. The grid lines and the frame follow the palette: lines of its text color, kept off the
// 216 colors (RGB(0, 0, 1) for black), and a frame of the web-safe color nearest its base color
// (white in Qt's own palette), so a press on the frame takes a web-safe color too.
class TVelSafePalette : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE setColor)

public:
    static constexpr int Columns = 18;
    static constexpr int Rows = 12;
    static constexpr int CellCount = Columns * Rows;

    explicit TVelSafePalette(QWidget *parent = nullptr);

    // Cell n of the grid, left to right and top to bottom: its color and its place.
    static TColor CellColor(int index);
    static QRect CellRect(int index);
    // The cell of a color, -1 for a color that is not web-safe.
    static int CellOf(TColor color);
    // As a left press in the middle of the cell, for an accessibility client.
    void PressCell(int index);

    TColor Color() const { return FColor; }
    // Redraws at once, also while hidden. A color that is not web-safe marks no cell.
    void setColor(TColor value);

    // Raised by a press that takes a color, after Color holds it. A press on a grid line takes
    // nothing and raises nothing.
    TMouseEvent OnMousedown;

    QSize sizeHint() const override;
    const QImage &Picture() const { return FPicture; }

protected:
    void Paint();
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void StoreColor(TColor value);

    TColor FColor = 0;
    // What the control shows, and what a press reads its color from.
    QImage FPicture;
    // The color whose cell FPicture frames: a press stores a color without drawing it.
    TColor FPictureColor = 0;
    // The color of the grid lines in FPicture, which a press takes nothing from.
    TColor FPictureGrid = 0;
};
