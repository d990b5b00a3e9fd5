/*
 * Joins the form's controls, actions, timers and desktop settings to the handler methods of
 * TfrmColors, by two routes. The event properties of the program's own controls are assigned a
 * lambda from Handler, while Qt signals go through Bind, which also tells the handler which object
 * sent the signal. Wire uses the form's pointers and the ChannelRows table as they stand, so all
 * of them must be set before it runs.
 */
#include "ColorsForm.h"

#include "CurrentColor.h"
#include "DesktopSettings.h"
#include "ErrorReport.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>

namespace {
// A handler as an event property of our own controls: called directly, errors travel back to
// the Qt edge that started the chain.
template<typename... Args> auto Handler(TfrmColors *form, void (TfrmColors::*method)(Args...))
{
    // The lambda has exactly the method's own parameter types, so a reference parameter still
    // reaches the caller's object and a by-value one is moved on rather than copied again. It
    // holds the form as a bare pointer, so no control may call it after the form is gone.
    return [form, method](Args... args) { (form->*method)(std::forward<Args>(args)...); };
}

// A handler for a Qt signal: Qt calls it, so errors are reported here. The signal's arguments
// follow Sender.
template<typename Sender, typename Signal, typename... Args>
void Bind(TfrmColors *form, Sender *sender, Signal signal,
          void (TfrmColors::*method)(QObject *, Args...))
{
    // A signal does not carry its sender, so the lambda captures it and puts it first. The
    // lambda's parameters are those of the handler after Sender, not those of the signal.
    ConnectGuarded(sender, signal, form,
                   [form, sender, method](Args... args) { (form->*method)(sender, args...); });
}
} // namespace

// Meant to run once: signal connections add up, so after a second run one click on btnAdd would
// call btnAddClick2 twice.
void TfrmColors::Wire()
{
    // UpdateColor takes no Sender, so this connection is made without Bind.
    ConnectGuarded(Color, &TCurrentColor::Changed, this, [this] { UpdateColor(); });
    clrpick->OnChange = Handler(this, &TfrmColors::clrpickChange);
    clrpick->OnMouseDown = Handler(this, &TfrmColors::clrpickMouseDown);

    // Only the decimal box's change handler differs from row to row and comes from the table; the
    // rows share the other handlers.
    for (const TChannelRow &row : ChannelRows) {
        row.Decimal->OnChange = Handler(this, row.DecimalChange);
        row.Decimal->OnExit = Handler(this, &TfrmColors::MyLeave);
        row.Decimal->OnKeyPress = Handler(this, &TfrmColors::drKeyPress);
        row.Hex->OnChange = Handler(this, &TfrmColors::c1Change);
        row.Hex->OnExit = Handler(this, &TfrmColors::c1Exit);
        row.Hex->OnKeyPress = Handler(this, &TfrmColors::c1KeyPress);
        row.Stepper->OnDownClick = Handler(this, &TfrmColors::u1DownClick);
        row.Stepper->OnUpClick = Handler(this, &TfrmColors::u1UpClick);
    }
    efull->OnChange = Handler(this, &TfrmColors::efullChange);

    Bind(this, cSafe, &QCheckBox::toggled, &TfrmColors::cSafeClick);
    Bind(this, btnmvSafe, &QAbstractButton::clicked, &TfrmColors::btnmvSafeClick);
    // Four buttons share two handlers, which can tell them apart by the Sender that Bind passes.
    for (QAbstractButton *button : {btnCc, btnceq, btnWebc, btnweq}) {
        Bind(this, button, &QAbstractButton::clicked, &TfrmColors::btnCcClick);
        button->setContextMenuPolicy(Qt::CustomContextMenu); // right click and the menu key
        Bind(this, button, &QWidget::customContextMenuRequested, &TfrmColors::btnCcContextPopup);
    }
    clr->OnClick = Handler(this, &TfrmColors::clrClick);
    webclr->OnClick = Handler(this, &TfrmColors::webclrClick);
    VelSafePalette1->OnMousedown = Handler(this, &TfrmColors::VelSafePalette1Mousedown);

    Bind(this, btnAdd, &QAbstractButton::clicked, &TfrmColors::btnAddClick2);
    Bind(this, btnDel, &QAbstractButton::clicked, &TfrmColors::btnDelClick2);
    Bind(this, btnLoad, &QAbstractButton::clicked, &TfrmColors::btnLoadClick2);
    Bind(this, btnSave, &QAbstractButton::clicked, &TfrmColors::btnSaveClick2);
    colorlist->OnClick = Handler(this, &TfrmColors::colorlistClick2);
    colorlist->OnDrawItem = Handler(this, &TfrmColors::colorlistDrawItem2);
    colorlist->OnKeyDown = Handler(this, &TfrmColors::colorlistKeyDown);

    Bind(this, btnStart, &QAbstractButton::clicked, &TfrmColors::btnStartClick2);
    Bind(this, tcap, &QTimer::timeout, &TfrmColors::tcapTimer);
    imcap->OnMouseDown = Handler(this, &TfrmColors::imcapMouseDown2);
    imcap->OnMouseMove = Handler(this, &TfrmColors::imcapMouseMove2);

    Bind(this, actContrast, &QAction::triggered, &TfrmColors::actContrastExecute);
    // Qt emits customContextMenuRequested only under this policy; without it the handler bound
    // next would not be called.
    clr->setContextMenuPolicy(Qt::CustomContextMenu);
    Bind(this, clr, &QWidget::customContextMenuRequested, &TfrmColors::clrContextPopup);
    colorlist->setContextMenuPolicy(Qt::CustomContextMenu);
    Bind(this, colorlist, &QWidget::customContextMenuRequested, &TfrmColors::colorlistContextPopup);

    Bind(this, t, &QTimer::timeout, &TfrmColors::tTimer2);
    p->OnPaint = Handler(this, &TfrmColors::pPaint);
    p->OnClick = Handler(this, &TfrmColors::pClick2);
    p->setContextMenuPolicy(Qt::CustomContextMenu);
    Bind(this, p, &QWidget::customContextMenuRequested, &TfrmColors::pContextPopup);
    Bind(this, actBannerMotion, &QAction::triggered, &TfrmColors::actBannerMotionExecute);

    Bind(this, Desktop, &TDesktopSettings::ColorSchemeChanged,
         &TfrmColors::DesktopColorSchemeChange);
    Bind(this, Desktop, &TDesktopSettings::AnimationsChanged, &TfrmColors::DesktopAnimationsChange);
}
