#pragma once

#include "Color.h"
#include "Events.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

// One channel of the picker.
using TVelColorRange = std::uint8_t;

// Three horizontal gradient bars, red on top, then green, then blue, 256 columns each: column x
// of a bar shows the color with that bar's channel at x and the other two unchanged. A triangle
// in the gap under each bar marks the channel; gaps and triangles take the palette's base and
// text colors (white and black in Qt's own). Pressing on a band (a bar and its gap) and dragging
// sets that channel to the column under the mouse.
//
// Every setter that changes a value repaints at once, so OnChange is raised before it returns.
class TVelColorPick : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Red READ Red WRITE setRed)
    Q_PROPERTY(int Green READ Green WRITE setGreen)
    Q_PROPERTY(int Blue READ Blue WRITE setBlue)
    Q_PROPERTY(int Color READ Color WRITE setColor)
    Q_PROPERTY(int ColorHeight READ ColorHeight WRITE setColorHeight)
    Q_PROPERTY(int Space READ Space WRITE setSpace)
    Q_PROPERTY(bool SafeColors READ SafeColors WRITE setSafeColors)

public:
    static constexpr int IdleBand = 4;

    explicit TVelColorPick(QWidget *parent = nullptr);

    // With SafeColors on, the channels read rounded to web-safe levels while Color stays the
    // packed color of the channels as set.
    TVelColorRange Red() const;
    void setRed(TVelColorRange value);
    TVelColorRange Green() const;
    void setGreen(TVelColorRange value);
    TVelColorRange Blue() const;
    void setBlue(TVelColorRange value);
    TColor Color() const { return FColor; }
    // The top byte is ignored: the next repaint stores the color without it.
    void setColor(TColor value);
    int ColorHeight() const { return FColorHeight; }
    void setColorHeight(int value);
    // Unlike the other setters, leaves the repaint (and its OnChange) to the platform.
    int Space() const { return FSpace; }
    void setSpace(int value);
    bool SafeColors() const { return FSafeColors; }
    void setSafeColors(bool value);

    // Raised at the start of every repaint, including those the platform asks for: it does not
    // mean that the color changed.
    TNotifyEvent OnChange;
    // Raised after every press, once the press has been handled.
    TMouseEvent OnMouseDown;

    // As a left press and release on a band (1 red, 2 green, 3 blue) at the column of value, for
    // an accessibility client; ignored during a drag.
    void PressBand(int band, int value);
    // Where a band's bar lies in the control.
    QRect BarRect(int band) const;

    QSize sizeHint() const override;
    const QImage &BarBitmap() const { return FBarBitmap; }
    // 1 red, 2 green, 3 blue while dragging, IdleBand otherwise.
    int DragBand() const { return FDragBand; }

protected:
    void Paint();
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TVelColorRange ReadChannel(TVelColorRange raw) const;
    void SetRawChannel(TVelColorRange &channel, TVelColorRange value);
    void SetBandChannel(int band, int x);
    void PaintAtOnce();
    void FitHeightToBands();
    qint64 BandPitch() const;
    int BandsHeight() const;
    bool BandContains(int band, qint64 bottom, int x, int y) const;

    void DrawBars();
    void FitBitmapToSize();
    void DrawBar(int band);
    QRgb ColumnColor(int band, int x) const;
    void DrawMarkers();
    void AnnounceChannels();

    TVelColorRange RawRed = 0;
    TVelColorRange RawGreen = 0;
    TVelColorRange RawBlue = 0;
    TColor FColor = 0;
    int FColorHeight = 15;
    int FSpace = 5;
    int FDragBand = IdleBand;
    bool FSafeColors = false;
    QImage FBarBitmap;
    // Set by a repaint done at once inside a setter, so that the screen update it asks for
    // shows that picture instead of repainting (and raising OnChange) a second time.
    bool PaintedAhead = false;
    // The channels as accessibility clients last heard them.
    std::array<int, 3> FAnnounced {0, 0, 0};
};
