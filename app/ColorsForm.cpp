#include "ColorsForm.h"

#include "BannerChoice.h"
#include "BannerPicture.h"
#include "ColorListKeeper.h"
#include "DesktopSettings.h"
#include "Screen.h"

#include <QAction>
#include <QIcon>
#include <QWindow>

#include <QFont>

TfrmColors *frmColors = nullptr;

namespace {
// Stands in for the 8-point sans-serif the layout was drawn with at 96 dpi: 11 pixels high, and
// narrow enough that every caption fits the width the layout gives it.
QFont LayoutFont()
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
} // namespace

// The desktop is asked for its settings before the window is built, so that its answer may come
// before the first paint; nothing waits for it.
TfrmColors::TfrmColors(QWidget *parent)
    : QWidget(parent), t(new QTimer(this)), tcap(new QTimer(this)),
      CaptureScreen(std::make_unique<TQtScreen>()), actContrast(new QAction(this)),
      actBannerMotion(new QAction(this)), BannerChoice(TBannerChoice::None),
      Desktop(new TDesktopSettings(this))
{
    frmColors = this;
    setFont(LayoutFont());
    setupUi(this);
    ChannelRows = {{{dr, c1, u1, &CurRed, &TfrmColors::drChange},
                    {dg, c2, u2, &CurGreen, &TfrmColors::dgChange},
                    {db, c3, u3, &CurBlue, &TfrmColors::dbChange}}};
    imcap->NativePointerPos = NativePointerPos;
    move(139, 138);
    setWindowIcon(QIcon(QStringLiteral(":/huevane.png")));

    // The banner box covers itself with the picture (or the window's color before the first
    // step), so nothing behind it is drawn at every step.
    p->setAttribute(Qt::WA_OpaquePaintEvent);
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(12);
    tcap->setInterval(250);
    actContrast->setText(tr("Check contrast\u2026"));
    actContrast->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    addAction(actContrast);
    p->addAction(actBannerMotion); // beside Press among the banner's accessible actions

    // Handlers are attached only now that every setting of the layout is in place, so none of
    // them runs while the window is built.
    Wire();
    SetUpAccessibility();
    FormCreate(this);
    BannerChoice = LoadBannerChoice();
    BannerFollowChoice();
}

TfrmColors::~TfrmColors()
{
    FormDestroy(this);
    if (frmColors == this)
        frmColors = nullptr;
}

void TfrmColors::showEvent(QShowEvent *event)
{
    // The window exists from its first showing on; whether it is exposed tells whether the
    // banner can be seen. Installing the filter again changes nothing.
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
    QWidget::showEvent(event);
}

bool TfrmColors::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle())
        BannerFollowExposure(windowHandle()->isExposed());
    return QWidget::eventFilter(watched, event);
}

void TfrmColors::FormCreate(QObject *)
{
    CurRed = 0;
    CurGreen = 0;
    CurBlue = 0;
    BannerBitmap = LoadBannerPicture();
    czoom->setCurrentIndex(0);
    LoadStartupColorList();
}

void TfrmColors::FormDestroy(QObject *)
{
    BannerBitmap = QImage();
    // While the list is still there: what is not saved is kept before the window goes.
    ListKeeper.reset();
}
