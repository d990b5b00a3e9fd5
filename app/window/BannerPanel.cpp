#include "BannerPanel.h"

#include "BannerChoice.h"
#include "BannerLink.h"
#include "BannerOffsets.h"
#include "BannerPicture.h"
#include "DesktopSettings.h"
#include "PaintBox.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QWindow>

TBannerPanel::TBannerPanel(QWidget *window, TPaintBox *p, QTimer *t, QAction *actBannerMotion,
                           const TDesktopSettings &desktop)
    : QObject(window), FWindow(window), p(p), t(t), actBannerMotion(actBannerMotion),
      Desktop(desktop), BannerBitmap(LoadBannerPicture()), BannerChoice(LoadBannerChoice())
{
    BannerFollowChoice();
}

// One step of the banner. The box is repainted only when the rows it shows change, which they do
// not during the holds, so the banner costs nothing then.
void TBannerPanel::tTimer2(QObject *)
{
    const int shownBefore = p->Tag > 0 ? BannerOffset(p->Tag) : -1;
    p->Tag = p->Tag >= BannerStepCount ? 1 : p->Tag + 1;
    if (BannerOffset(p->Tag) != shownBefore)
        p->update();
}

// Qt draws only inside paint events: the box shows the rows of the current step there, and the
// window's background before the first step.
void TBannerPanel::pPaint(QObject *, QPainter &Canvas)
{
    if (p->Tag > 0)
        DrawBannerStep(Canvas, BannerBitmap, p->Tag);
    else
        Canvas.fillRect(p->rect(), FWindow->palette().window());
}

// A banner nobody sees would still wake the program at every step. It goes on from the same step
// when the window is seen again. A timer stopped by someone else stays stopped.
void TBannerPanel::BannerFollowExposure(bool exposed)
{
    if (!exposed && t->isActive()) {
        t->stop();
        BannerPaused = true;
    } else if (exposed && BannerPaused) {
        BannerPaused = false;
        t->start();
    }
}

bool TBannerPanel::BannerAnimates() const
{
    switch (BannerChoice) {
    case TBannerChoice::Stop:
        return false;
    case TBannerChoice::Play:
        return true;
    case TBannerChoice::None:
        break;
    }
    return Desktop.Animations();
}

// Resting, the banner shows its first step and wakes nobody. Animating again, it goes on from there
// at once, or once the window is seen; before the window is first shown its timer runs as from the
// start.
void TBannerPanel::BannerFollowChoice()
{
    const bool animates = BannerAnimates();
    actBannerMotion->setText(animates ? tr("Stop animation") : tr("Play animation"));
    if (!animates) {
        t->stop();
        BannerPaused = false;
        if (p->Tag != 1) {
            p->Tag = 1;
            p->update();
        }
    } else if (!t->isActive() && !BannerPaused) {
        const QWindow *window = FWindow->windowHandle();
        if (!window || window->isExposed())
            t->start();
        else
            BannerPaused = true;
    }
}

// Whether the desktop could open the page is not our concern: nothing is reported.
void TBannerPanel::pClick2(QObject *)
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(BannerLink)));
}

// The right button, the menu key or Shift+F10 on the focused banner.
void TBannerPanel::pContextPopup(QObject *, const QPoint &MousePos)
{
    QMenu menu(p);
    menu.addAction(actBannerMotion);
    menu.exec(p->mapToGlobal(MousePos));
}

// The user's word holds from now on, in this run and the next ones.
void TBannerPanel::actBannerMotionExecute(QObject *)
{
    BannerChoice = BannerAnimates() ? TBannerChoice::Stop : TBannerChoice::Play;
    SaveBannerChoice(BannerChoice);
    BannerFollowChoice();
}
