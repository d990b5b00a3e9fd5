#include "ColorsForm.h"

#include "BannerLink.h"
#include "BannerOffsets.h"
#include "BannerPicture.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>

// One step of the banner. The box is repainted only when the rows it shows change, which they do
// not during the holds, so the banner costs nothing then.
void TfrmColors::tTimer2(QObject *)
{
    const int shownBefore = p->Tag > 0 ? BannerOffset(p->Tag) : -1;
    p->Tag = p->Tag >= BannerStepCount ? 1 : p->Tag + 1;
    if (BannerOffset(p->Tag) != shownBefore)
        p->update();
}

// Qt draws only inside paint events: the box shows the rows of the current step there, and the
// window's background before the first step.
void TfrmColors::pPaint(QObject *, QPainter &Canvas)
{
    if (p->Tag > 0)
        DrawBannerStep(Canvas, BannerBitmap, p->Tag);
    else
        Canvas.fillRect(p->rect(), palette().window());
}

// A banner nobody sees would still wake the program at every step. It goes on from the same step
// when the window is seen again. A timer stopped by someone else stays stopped.
void TfrmColors::BannerFollowExposure(bool exposed)
{
    if (!exposed && t->isActive()) {
        t->stop();
        BannerPaused = true;
    } else if (exposed && BannerPaused) {
        BannerPaused = false;
        t->start();
    }
}

// Whether the desktop could open the page is not our concern: nothing is reported.
void TfrmColors::pClick2(QObject *)
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(BannerLink)));
}
