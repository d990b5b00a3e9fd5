#include "ContrastSample.h"

#include "QtColors.h"

#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <array>

namespace {
// CSS pixels: 1 pt is 4/3 px at 96 dots per inch, so 14 pt bold is the 18.66 px of large bold text.
QFont SampleFont(double points, bool bold = false)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The image's own resolution, so that its point sizes are CSS pixels whatever the screen's.
constexpr int DotsPerMeterAt96Dpi = 3780;

constexpr int Margin = 8;
constexpr int RingSize = 40;

struct TSampleLine
{
    QFont Font;
    QString Words;
};

std::array<TSampleLine, 3> SampleLines()
{
    return {{{SampleFont(10.5), TContrastSample::tr("Normal text, %L1 px").arg(14)},
             {SampleFont(18), TContrastSample::tr("Large text, %L1 px").arg(24)},
             {SampleFont(14, true), TContrastSample::tr("Large bold text, %L1 px").arg(18.66)}}};
}

QImage SampleImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    return image;
}
} // namespace

TContrastSample::TContrastSample(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Wider than 320 only where a language's words need it, so that they never run into the ring.
QSize TContrastSample::sizeHint() const
{
    const QImage probe = SampleImage({1, 1});
    int widest = 0;
    for (const TSampleLine &line : SampleLines())
        widest = std::max(widest, QFontMetrics(line.Font, &probe).horizontalAdvance(line.Words));
    return {std::max(320, Margin + widest + Margin + RingSize + Margin), 96};
}

void TContrastSample::setColors(const TColorChannels &text, const TColorChannels &background)
{
    if (text == FText && background == FBackground)
        return;
    FText = text;
    FBackground = background;
    Draw();
}

void TContrastSample::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Draw();
}

void TContrastSample::Draw()
{
    const qreal ratio = devicePixelRatioF();
    if (FPicture.size() != size() * ratio || FPicture.devicePixelRatio() != ratio) {
        FPicture = SampleImage(size() * ratio);
        FPicture.setDevicePixelRatio(ratio);
    }
    const QColor text = ToQColor(FText);
    FPicture.fill(ToQColor(FBackground));

    QPainter painter(&FPicture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(text);
    int baseline = Margin;
    for (const TSampleLine &line : SampleLines()) {
        painter.setFont(line.Font);
        baseline += painter.fontMetrics().ascent();
        painter.drawText(QPoint(Margin, baseline), line.Words);
        baseline += painter.fontMetrics().descent();
    }

    constexpr int RingWidth = 3;
    painter.setPen(QPen(text, RingWidth));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring(width() - Margin - RingSize, (height() - RingSize) / 2.0, RingSize,
                      RingSize);
    painter.drawEllipse(ring.adjusted(RingWidth / 2.0, RingWidth / 2.0, -RingWidth / 2.0,
                                      -RingWidth / 2.0));
    update();
}

void TContrastSample::paintEvent(QPaintEvent *)
{
    // Moved to a monitor of another scale: drawn again for it, shown scaled until then.
    if (FPicture.devicePixelRatio() != devicePixelRatioF())
        QMetaObject::invokeMethod(this, &TContrastSample::Draw, Qt::QueuedConnection);
    QPainter(this).drawImage(rect(), FPicture);
}
