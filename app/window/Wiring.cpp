/*
 * Connects the window's widgets to the objects that do the work. Two kinds of edge meet here: Qt
 * signals go through Bind, which reports errors on the spot, and the event properties of our own
 * controls take a Handler, which lets errors pass to its caller. User input runs from a widget to
 * a part's method, and a new color comes back to the views through Changed. The parts must exist
 * before Wire runs, as their pointers are copied into the handlers. Wire is meant to run once: a
 * second run would connect the signals again, and one click would act twice.
 */
#include "ColorsForm.h"

#include "BannerPanel.h"
#include "CapturePanel.h"
#include "ChannelRows.h"
#include "ColorListPanel.h"
#include "ContrastOpener.h"
#include "CurrentColor.h"
#include "DesktopSettings.h"
#include "ErrorReport.h"
#include "Swatches.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QTimer>

namespace {
// A handler as an event property of our own controls: called directly, errors travel back to
// the Qt edge that started the chain.
template<typename Part, typename... Args>
auto Handler(Part *part, void (Part::*method)(Args...))
{
    // Args are the method's own parameter types, so a reference parameter still refers to the
    // caller's object, while one taken by value is moved on.
    return [part, method](Args... args) { (part->*method)(std::forward<Args>(args)...); };
}

// A handler for a Qt signal: Qt calls it, so errors are reported here. The signal's arguments
// follow Sender.
template<typename Part, typename Sender, typename Signal, typename... Args>
void Bind(Part *part, Sender *sender, Signal signal, void (Part::*method)(QObject *, Args...))
{
    // The lambda takes just the parameters the method has after Sender, and Qt drops trailing
    // signal arguments a slot does not take. So toggled(bool) can reach cSafeClick, which has only
    // Sender and asks the check box for its state.
    ConnectGuarded(sender, signal, part,
                   [part, sender, method](Args... args) { (part->*method)(sender, args...); });
}

// The views follow the current color in the order they are connected in.
template<typename View> void Follow(TCurrentColor *color, View *view)
{
    ConnectGuarded(color, &TCurrentColor::Changed, view, [view] { view->UpdateColor(); });
}
} // namespace

void TfrmColors::Wire()
{
    // The swatches connect before the channel rows and so update first; swapping these lines swaps
    // that order.
    Follow(Color, FSwatches);
    Follow(Color, FChannelRows);

    TSwatches *swatches = FSwatches;
    clrpick->OnChange = Handler(swatches, &TSwatches::clrpickChange);
    clrpick->OnMouseDown = Handler(swatches, &TSwatches::clrpickMouseDown);

    TChannelRows *rows = FChannelRows;
    for (const TChannelRows::TRow &row : rows->Rows()) {
        // The row itself names the method for its decimal field; the other events share one method
        // across the rows.
        row.Decimal->OnChange = Handler(rows, row.DecimalChange);
        row.Decimal->OnExit = Handler(rows, &TChannelRows::MyLeave);
        row.Decimal->OnKeyPress = Handler(rows, &TChannelRows::drKeyPress);
        row.Hex->OnChange = Handler(rows, &TChannelRows::c1Change);
        row.Hex->OnExit = Handler(rows, &TChannelRows::c1Exit);
        row.Hex->OnKeyPress = Handler(rows, &TChannelRows::c1KeyPress);
        row.Stepper->OnDownClick = Handler(rows, &TChannelRows::u1DownClick);
        row.Stepper->OnUpClick = Handler(rows, &TChannelRows::u1UpClick);
    }
    efull->OnChange = Handler(rows, &TChannelRows::efullChange);

    Bind(swatches, cSafe, &QCheckBox::toggled, &TSwatches::cSafeClick);
    Bind(swatches, btnmvSafe, &QAbstractButton::clicked, &TSwatches::btnmvSafeClick);
    // One pair of methods serves the four buttons because both work from Sender: a click copies
    // that button's text, and the menu picks its swatch by comparing the button.
    for (QAbstractButton *button : {btnCc, btnceq, btnWebc, btnweq}) {
        Bind(swatches, button, &QAbstractButton::clicked, &TSwatches::btnCcClick);
        button->setContextMenuPolicy(Qt::CustomContextMenu); // right click and the menu key
        Bind(swatches, button, &QWidget::customContextMenuRequested,
             &TSwatches::btnCcContextPopup);
    }
    clr->OnClick = Handler(swatches, &TSwatches::clrClick);
    webclr->OnClick = Handler(swatches, &TSwatches::webclrClick);
    // The web-safe swatch's click shows or hides the palette; a press on the palette hands its
    // color to the picker and hides it again.
    VelSafePalette1->OnMousedown = Handler(swatches, &TSwatches::VelSafePalette1Mousedown);

    TColorListPanel *list = FColorList;
    Bind(list, btnAdd, &QAbstractButton::clicked, &TColorListPanel::btnAddClick2);
    Bind(list, btnDel, &QAbstractButton::clicked, &TColorListPanel::btnDelClick2);
    Bind(list, btnLoad, &QAbstractButton::clicked, &TColorListPanel::btnLoadClick2);
    Bind(list, btnSave, &QAbstractButton::clicked, &TColorListPanel::btnSaveClick2);
    colorlist->OnClick = Handler(list, &TColorListPanel::colorlistClick2);
    colorlist->OnDrawItem = Handler(list, &TColorListPanel::colorlistDrawItem2);
    colorlist->OnKeyDown = Handler(list, &TColorListPanel::colorlistKeyDown);
    colorlist->setContextMenuPolicy(Qt::CustomContextMenu);
    Bind(list, colorlist, &QWidget::customContextMenuRequested,
         &TColorListPanel::colorlistContextPopup);

    TCapturePanel *capture = FCapture;
    Bind(capture, btnStart, &QAbstractButton::clicked, &TCapturePanel::btnStartClick2);
    Bind(capture, tcap, &QTimer::timeout, &TCapturePanel::tcapTimer);
    imcap->OnMouseDown = Handler(capture, &TCapturePanel::imcapMouseDown2);
    imcap->OnMouseMove = Handler(capture, &TCapturePanel::imcapMouseMove2);

    TContrastOpener *contrast = FContrast;
    Bind(contrast, actContrast, &QAction::triggered, &TContrastOpener::actContrastExecute);
    // Without this policy Qt would not emit customContextMenuRequested. A plain click on the same
    // swatch still opens the color dialog.
    clr->setContextMenuPolicy(Qt::CustomContextMenu);
    Bind(contrast, clr, &QWidget::customContextMenuRequested, &TContrastOpener::clrContextPopup);

    TBannerPanel *banner = FBanner;
    Bind(banner, t, &QTimer::timeout, &TBannerPanel::tTimer2);
    p->OnPaint = Handler(banner, &TBannerPanel::pPaint);
    p->OnClick = Handler(banner, &TBannerPanel::pClick2);
    p->setContextMenuPolicy(Qt::CustomContextMenu);
    Bind(banner, p, &QWidget::customContextMenuRequested, &TBannerPanel::pContextPopup);
    Bind(banner, actBannerMotion, &QAction::triggered, &TBannerPanel::actBannerMotionExecute);

    Bind(this, Desktop, &TDesktopSettings::ColorSchemeChanged,
         &TfrmColors::DesktopColorSchemeChange);
    // Bind needs a method that takes Sender first; BannerFollowChoice takes nothing, so it is
    // connected by hand.
    ConnectGuarded(Desktop, &TDesktopSettings::AnimationsChanged, banner,
                   [banner] { banner->BannerFollowChoice(); });
}
