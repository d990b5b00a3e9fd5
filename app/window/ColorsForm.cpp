#include "ColorsForm.h"

#include "BannerPanel.h"
#include "CapturePanel.h"
#include "ChannelRows.h"
#include "ColorListPanel.h"
#include "ColorScheme.h"
#include "ContrastOpener.h"
#include "CurrentColor.h"
#include "DesktopSettings.h"
#include "Screen.h"
#include "Swatches.h"

#include <QAction>
#include <QFont>
#include <QIcon>
#include <QTimer>
#include <QWindow>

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
    : QWidget(parent), t(new QTimer(this)), tcap(new QTimer(this)), actContrast(new QAction(this)),
      actBannerMotion(new QAction(this)), Desktop(new TDesktopSettings(this))
{
    setFont(LayoutFont());
    setupUi(this);
    imcap->NativePointerPos = NativePointerPos;
    move(139, 138);
    setWindowIcon(QIcon(QStringLiteral(":/huevane.png")));

    // The banner box covers itself with the picture (or the window's color before the first
    // step), so nothing behind it is drawn at every step.
    p->setAttribute(Qt::WA_OpaquePaintEvent);
    t->setObjectName(QStringLiteral("t"));
    tcap->setObjectName(QStringLiteral("tcap"));
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(12);
    tcap->setInterval(250);
    actContrast->setText(tr("Check contrast\u2026"));
    actContrast->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    addAction(actContrast);
    p->addAction(actBannerMotion); // beside Press among the banner's accessible actions

    FormCreate(this);
    // Handlers are attached only now that every setting of the layout is in place, so none of
    // them runs while the window is built.
    Wire();
    SetUpAccessibility();
}

TfrmColors::~TfrmColors()
{
    FormDestroy(this);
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
        FBanner->BannerFollowExposure(windowHandle()->isExposed());
    return QWidget::eventFilter(watched, event);
}

// The current color starts black; the parts load the banner's picture and fill the color list.
// Made after the layout, they go after its controls, so that every handler a control may still
// raise on its way out finds its part and the color.
void TfrmColors::FormCreate(QObject *)
{
    czoom->setCurrentIndex(0);
    Color = new TCurrentColor(this);
    FChannelRows = new TChannelRows(
        this,
        TChannelRows::TRows {{{dr, c1, u1, &TColorChannels::Red, &TChannelRows::drChange},
                              {dg, c2, u2, &TColorChannels::Green, &TChannelRows::dgChange},
                              {db, c3, u3, &TColorChannels::Blue, &TChannelRows::dbChange}}},
        efull, *Color);
    FSwatches = new TSwatches(
        this,
        TSwatches::TControls {clrpick, clr, webclr, Label12, VelSafePalette1, lsmile, btnCc,
                              btnceq, btnWebc, btnweq, btnmvSafe, cSafe},
        *Color);
    FContrast = new TContrastOpener(this, actContrast, clr, clrpick, *Color);
    FColorList = new TColorListPanel(
        this, TColorListPanel::TControls {colorlist, btnAdd, btnDel, btnLoad, btnSave}, *Color,
        *FContrast);
    FBanner = new TBannerPanel(this, p, t, actBannerMotion, *Desktop);
    FCapture = new TCapturePanel(
        this, TCapturePanel::TControls {btnStart, czoom, imcap, ptmp, clrpick, tcap});
}

// While the list is still there: what is not saved is kept before the window goes.
void TfrmColors::FormDestroy(QObject *)
{
    FColorList->StopKeeping();
}

void TfrmColors::ShowCapturing()
{
    FCapture->ShowCapturing();
}

TContrastWindow *TfrmColors::ContrastWindow() const
{
    return FContrast->Window();
}

void TfrmColors::DesktopColorSchemeChange(QObject *)
{
    UseDarkPalette(Desktop->ColorScheme() == TDesktopSettings::TColorScheme::PreferDark);
}
