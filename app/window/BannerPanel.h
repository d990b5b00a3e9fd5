#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QObject>

class QAction;
class QPainter;
class QPoint;
class QTimer;
class TDesktopSettings;
class TPaintBox;
enum class TBannerChoice;

// The animated banner. It animates as the user chose (Stop or Play, kept across runs), or without
// a choice as the desktop asks; resting, it shows its first step and no timer runs. Its step is
// the Tag of its box.
class TBannerPanel : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(TfrmColors)

public:
    // window: the banner is seen when it is exposed, and its color shows before the first step.
    TBannerPanel(QWidget *window, TPaintBox *p, QTimer *t, QAction *actBannerMotion,
                 const TDesktopSettings &desktop);

    void tTimer2(QObject *Sender);
    void pClick2(QObject *Sender);
    void pPaint(QObject *Sender, QPainter &Canvas);
    void pContextPopup(QObject *Sender, const QPoint &MousePos);
    void actBannerMotionExecute(QObject *Sender);
    // The banner's timer, stopped while nobody can see the window, runs again once it is seen.
    void BannerFollowExposure(bool exposed);
    // Starts or rests the banner after the user's choice or the desktop's setting changed.
    void BannerFollowChoice();

private:
    bool BannerAnimates() const;

    QWidget *FWindow;
    TPaintBox *p;
    QTimer *t;
    QAction *actBannerMotion;
    const TDesktopSettings &Desktop;
    QImage BannerBitmap;
    bool BannerPaused = false;
    TBannerChoice BannerChoice;
};
