#pragma once

#include <QBrush>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QStyle>

// A group box that keeps its picture. The style draws the frame by stretching a translucent
// image over the whole box, so each control inside that repaints would have that blend redone
// beneath it; here each repaint copies the rectangles it needs from the kept picture. The box
// stands on the window's plain background and paints all of itself, so the window draws nothing
// beneath it.
class TGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit TGroupBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Everything the picture depends on; when any of it changes, the picture is drawn again.
    struct TLook
    {
        QRect Rect;
        QStyle::State State;
        qint64 Palette = 0;
        QBrush Background;
        QString Title;
        QFont Font;
        const QStyle *Style = nullptr;
        qreal PixelRatio = 1.0;
        bool operator==(const TLook &) const = default;
    };

    TLook CurrentLook() const;
    void DrawFace();

    TLook m_look;
    QImage m_face;
    bool m_facePending = false;
    bool m_drawingFace = false;
};
