#include "ContrastSample.h"

#include "QtColors.h"

#include <QPainter>
#include <QWindow>

namespace {
// CSS pixels: 1 pt is 4/3 px at 96 dots per inch, so 14 pt bold is the 18.66 px of large bold text.
QFont SampleFont(double points, bool bold = false)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QColor Shown(const TColorChannels &color)
{
    return QColor::fromRgb(ToQRgb(RGB(color.Red, color.Green, color.Blue)));
}

// The image's own resolution, so that its point sizes are CSS pixels whatever the screen's.
constexpr int DotsPerMeterAt96Dpi = 3780;
} // namespace

TContrastSample::TContrastSample(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TContrastSample::sizeHint() const
{
    return {320, 96};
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
        FPicture = QImage(size() * ratio, QImage::Format_RGB32);
        FPicture.setDevicePixelRatio(ratio);
        FPicture.setDotsPerMeterX(DotsPerMeterAt96Dpi);
        FPicture.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    }
    const QColor text = Shown(FText);
    FPicture.fill(Shown(FBackground));

    QPainter painter(&FPicture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(text);
    constexpr int Margin = 8;
    int baseline = Margin;
    const auto line = [&](const QFont &font, const QString &words) {
        painter.setFont(font);
        baseline += painter.fontMetrics().ascent();
        painter.drawText(QPoint(Margin, baseline), words);
        baseline += painter.fontMetrics().descent();
    };
    line(SampleFont(10.5), QStringLiteral("Normal text, 14 px"));
    line(SampleFont(18), QStringLiteral("Large text, 24 px"));
    line(SampleFont(14, true), QStringLiteral("Large bold text, 18.66 px"));

    constexpr int RingWidth = 3;
    constexpr int RingSize = 40;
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
