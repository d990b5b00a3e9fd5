#include "CaptureOverlay.h"

#include "CaptureArea.h"
#include "CaptureLog.h"
#include "ErrorReport.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr int MagnifierGap = 16; // logical pixels between the pointer and the magnifier
} // namespace

TCaptureOverlay::TCaptureOverlay(QScreen *screen, const QImage &devicePixels, int zoom,
                                 QSize pictureSize)
    : FPixels(devicePixels), FZoom(zoom), FPicture(pictureSize, QImage::Format_RGB32)
{
    setTitle(QCoreApplication::translate("TCaptureOverlay", "Capture from screen"));
    setFlag(Qt::FramelessWindowHint);
    setScreen(screen);
    setGeometry(screen->geometry());
    FPixels.setDevicePixelRatio(screen->devicePixelRatio());
    FPick = FPixels.rect().center();
}

QPoint TCaptureOverlay::DeviceAt(const QPointF &logical) const
{
    const qreal ratio = FPixels.devicePixelRatio();
    return {static_cast<int>(std::floor(logical.x() * ratio)),
            static_cast<int>(std::floor(logical.y() * ratio))};
}

void TCaptureOverlay::MoveTo(const QPoint &device)
{
    const QRect oldBox = MagnifierBox();
    FPick = QPoint(std::clamp(device.x(), 0, FPixels.width() - 1),
                   std::clamp(device.y(), 0, FPixels.height() - 1));
    FPickShown = true;
    // A new picture rather than the old one overwritten: the main window shares the old one, and
    // writing to it would copy it first.
    FPicture = QImage(FPicture.size(), QImage::Format_RGB32);
    StretchOnto(FPixels, CaptureSource(FPick, FPicture.size(), FZoom, FPixels.rect()), FPicture);
    update(oldBox.adjusted(-1, -1, 1, 1));
    update(MagnifierBox().adjusted(-1, -1, 1, 1));
    if (OnMagnify)
        OnMagnify(FPicture);
}

// Only where the pointer reached another device pixel: a desktop may tell again where it already
// was (sway enters the window anew while it arranges the windows), which must not undo the steps
// the keys took since.
void TCaptureOverlay::FollowPointer(const QPointF &logical)
{
    const QPoint device = DeviceAt(logical);
    if (FPointer == device)
        return;
    FPointer = device;
    MoveTo(device);
}

// Beside the pointer, below and right of it where it fits, on the monitor in any case.
QRect TCaptureOverlay::MagnifierBox() const
{
    const QPointF pointer = QPointF(FPick) / FPixels.devicePixelRatio();
    const QSize box = FPicture.size();
    const QSize window = size();
    qreal x = pointer.x() + MagnifierGap;
    qreal y = pointer.y() + MagnifierGap;
    if (x + box.width() > window.width())
        x = pointer.x() - MagnifierGap - box.width();
    if (y + box.height() > window.height())
        y = pointer.y() - MagnifierGap - box.height();
    return QRect(QPoint(std::max(0, qRound(x)), std::max(0, qRound(y))), box);
}

void TCaptureOverlay::exposeEvent(QExposeEvent *event)
{
    QRasterWindow::exposeEvent(event);
    if (isExposed() && !std::exchange(FShown, true) && OnShown)
        RunGuarded(OnShown);
}

void TCaptureOverlay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), FPixels);
    if (!FPickShown)
        return;
    const QRect box = MagnifierBox();
    painter.drawImage(box, FPicture);
    painter.setPen(Qt::black);
    painter.drawRect(box.adjusted(-1, -1, 0, 0));
}

// The pointer may arrive without moving, as when these windows appear under it or it jumps here
// from another monitor. The keys go to the monitor the pointer is on: asked for once as it
// arrives, since a desktop may refuse, and asking on every move cost a request each time.
bool TCaptureOverlay::event(QEvent *event)
{
    // Closed by the desktop (as by Alt+F4), the capture ends as by Escape rather than leave the
    // other monitors' windows, or a program waiting on them, behind.
    if (event->type() == QEvent::Close && OnCancel)
        RunGuarded(OnCancel);
    if (event->type() == QEvent::Enter) {
        if (!FPointerCame)
            qCInfo(CaptureLog, "the pointer came to the capture window on %s",
                   qUtf8Printable(screen()->name()));
        FPointerCame = true;
        if (!isActive())
            requestActivate();
        RunGuarded([&] { FollowPointer(static_cast<QEnterEvent *>(event)->position()); });
    }
    if (event->type() == QEvent::FocusIn)
        qCInfo(CaptureLog, "the keys came to the capture window on %s",
               qUtf8Printable(screen()->name()));
    return QRasterWindow::event(event);
}

void TCaptureOverlay::mouseMoveEvent(QMouseEvent *event)
{
    RunGuarded([&] { FollowPointer(event->position()); });
}

void TCaptureOverlay::mousePressEvent(QMouseEvent *event)
{
    RunGuarded([&] {
        MoveTo(DeviceAt(event->position()));
        if (OnPick)
            OnPick(FPixels.pixel(FPick));
    });
}

void TCaptureOverlay::keyPressEvent(QKeyEvent *event)
{
    RunGuarded([&] {
        switch (event->key()) {
        case Qt::Key_Left: MoveTo(FPick - QPoint(1, 0)); break;
        case Qt::Key_Right: MoveTo(FPick + QPoint(1, 0)); break;
        case Qt::Key_Up: MoveTo(FPick - QPoint(0, 1)); break;
        case Qt::Key_Down: MoveTo(FPick + QPoint(0, 1)); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            MoveTo(FPick);
            if (OnPick)
                OnPick(FPixels.pixel(FPick));
            break;
        case Qt::Key_Escape:
            if (OnCancel)
                OnCancel();
            break;
        default: event->ignore();
        }
    });
}
