#pragma once

#include "Color.h"

#include <QImage>
#include <QWidget>

// Text and a focus ring in one color on another, at the sizes the contrast levels speak of:
// normal text (14 px), large text (24 px, or 18.66 px bold) and a 3 px ring. Drawn into an image
// of its own whenever the colors change; a paint only shows the image.
class TContrastSample : public QWidget
{
    Q_OBJECT

public:
    explicit TContrastSample(QWidget *parent = nullptr);

    void setColors(const TColorChannels &text, const TColorChannels &background);
    const QImage &Picture() const { return FPicture; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Draw();

    TColorChannels FText {0, 0, 0};
    TColorChannels FBackground {255, 255, 255};
    QImage FPicture;
};
