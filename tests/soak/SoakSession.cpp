/*
 * Plays actions on a live form through simulated mouse and keyboard input and reports the first
 * expectation that breaks. Run is the cycle: it activates the window, clears what the last action
 * left, performs the new one, then checks dialogs, error reports, the action's own result and the
 * oracle, in that order. A modal dialog blocks inside Perform, so the Answerer timer answers it
 * from the dialog's own event loop, following the Plan that Perform sets before its click. LastHit
 * and Plan.Used tell the checks whether the input reached its control, as something else may lie
 * over it.
 */
#include "SoakSession.h"

#include "BannerLink.h"
#include "ColorListText.h"
#include "FormParts.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define HUEVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces the sanitizer by a macro, Clang through __has_feature. The test is nested because
// a compiler without __has_feature could not parse the call in a shared condition.
#define HUEVANE_ADDRESS_SANITIZER 1
#endif
#endif

namespace {
constexpr int AnswerInterval = 5; // ms
// At one attempt every 5 ms, a dialog gets about 2 seconds before it is given up. The count covers
// all dialogs of one action, since Run resets it.
constexpr int MaxAnswerAttempts = 400;
constexpr int ActivationTimeout = 2000; // ms

// Qt names letter keys by their capitals, so c becomes Key_A + 2, which is Key_C. A character
// outside ASCII has no code here; Type sends its text along with the event, and that is what an
// editor inserts.
Qt::Key KeyOf(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= u'a' && code <= u'z')
        return Qt::Key(Qt::Key_A + (code - u'a'));
    if (code >= 0x20 && code < 0x7F)
        return Qt::Key(code); // printable ASCII is its own key code
    return Qt::Key_unknown;
}

// One folder for every session of the process: a file dialog opens in the folder it last showed,
// which must therefore outlive the session that chose it.
const QTemporaryDir &Folder()
{
    static const QTemporaryDir folder;
    return folder;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // The marker makes an unreadable file differ from the expected content instead of passing for
    // an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString Listed(const TStringList &items)
{
    QStringList shown;
    for (const std::string &item : items)
        shown << QString::fromStdString(item);
    return '[' + shown.join(QStringLiteral(", ")) + ']';
}
} // namespace

// Bytes in use according to glibc's malloc. The address sanitizer puts its own allocator in place
// of that one, so its figures would mean nothing; with 0, two readings show no growth.
qint64 HeapInUse()
{
#ifdef HUEVANE_ADDRESS_SANITIZER
    return 0;
#else
    return qint64(mallinfo2().uordblks);
#endif
}

// The oracle is bound to the fixture's form, so Fixture must be declared before Oracle in the
// class: members are built in order of declaration.
TSoakSession::TSoakSession() : Oracle(*Fixture.Form)
{
    // The clipboard outlives a session, and a typed Ctrl+V would otherwise paste what an earlier
    // one left, so that a replay could differ.
    QGuiApplication::clipboard()->clear();
    // Links are caught here and collected in OpenedUrls instead of starting a browser. The handler
    // is called by name, so OpenUrl must stay known to Qt's meta-object system.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "OpenUrl");
    Answerer.setInterval(AnswerInterval);
    connect(&Answerer, &QTimer::timeout, this, &TSoakSession::AnswerDialog);
    // Runs for the whole session, but fires only while events are processed, which includes the
    // nested loop of a modal dialog.
    Answerer.start();
}

TSoakSession::~TSoakSession()
{
    // Handlers are registered for the whole process, so they are taken back with the session.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

// Must succeed before the first Run, which needs a visible window to activate and the folder for
// its files.
bool TSoakSession::Start()
{
    return Fixture.Show() && Folder().isValid();
}

void TSoakSession::OpenUrl(const QUrl &url)
{
    OpenedUrls << url.toString();
}

std::optional<TFailure> TSoakSession::Run(const TAction &action)
{
    // Focus moves, and exit handlers run, only in the active window. A desktop gives the window
    // its activation back when a dialog closes; the offscreen platform does it late, if at all.
    if (!Activate())
        return TFailure {QStringLiteral("window active"), QStringLiteral("it stays inactive")};
    // The texts pile up over the session; those past this count belong to this action.
    const qsizetype errorsBefore = Fixture.Errors.Texts.size();
    // Before and After enclose the action, so nothing that changes the form may come ahead of this
    // call.
    Oracle.Before();
    // Without these resets, a plan, a hit or a link from the last action could answer a dialog or
    // satisfy a check of this one. UnexpectedDialog is not reset: once set, it ends later runs
    // too.
    Plan = {};
    Attempts = 0;
    LastHit = nullptr;
    OpenedUrls.clear();
    Perform(action);
    // Lets events posted by the action take effect before its results are judged.
    QCoreApplication::processEvents();
    if (!UnexpectedDialog.isEmpty())
        return TFailure {QStringLiteral("unexpected dialog"), UnexpectedDialog};
    if (auto failure = CheckErrors(errorsBefore))
        return failure;
    if (auto failure = CheckOutcome(action))
        return failure;
    return Oracle.After();
}

bool TSoakSession::Activate()
{
    TfrmColors &form = Form();
    const auto active = [&form] {
        // Both must hold: keys are sent to the focus widget, and the application's focus window
        // can lag behind the active window.
        return form.isActiveWindow() && QGuiApplication::focusWindow() == form.windowHandle();
    };
    if (active())
        return true;
    form.activateWindow();
    // Processes events while waiting, as activation itself arrives as an event.
    return QTest::qWaitFor(active, ActivationTimeout);
}

// Target indexes the arrays below without a check, so it must come from NextAction or an equally
// bounded source. Clicks go through UserClick and thus to whatever lies at the spot.
void TSoakSession::Perform(const TAction &action)
{
    TfrmColors &form = Form();
    QWidget *const editors[]
        = {FORM_CONTROL(&form, dr),   FORM_CONTROL(&form, dg), FORM_CONTROL(&form, db),
           FORM_CONTROL(&form, c1),   FORM_CONTROL(&form, c2), FORM_CONTROL(&form, c3),
           FORM_CONTROL(&form, efull)};
    TSpinEdit *const spinEdits[]
        = {FORM_CONTROL(&form, dr), FORM_CONTROL(&form, dg), FORM_CONTROL(&form, db)};
    QWidget *const steppers[]
        = {FORM_CONTROL(&form, u1), FORM_CONTROL(&form, u2), FORM_CONTROL(&form, u3)};
    QWidget *const copyButtons[] = {FORM_CONTROL(&form, btnCc), FORM_CONTROL(&form, btnceq),
                                    FORM_CONTROL(&form, btnWebc), FORM_CONTROL(&form, btnweq)};
    switch (action.Kind) {
    case TActionKind::PressPicker:
        UserClick(FORM_CONTROL(&form, clrpick), action.From);
        break;
    case TActionKind::DragPicker: {
        QTest::mousePress(FORM_CONTROL(&form, clrpick), Qt::LeftButton, {}, action.From);
        constexpr int steps = 4;
        // Multiplies before dividing, so the last move ends exactly at To. From (10,10) to (50,30)
        // the moves are (20,15), (30,20), (40,25) and (50,30).
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(FORM_CONTROL(&form, clrpick),
                             action.From + (action.To - action.From) * i / steps);
        QTest::mouseRelease(FORM_CONTROL(&form, clrpick), Qt::LeftButton, {}, action.To);
        break;
    }
    case TActionKind::TypeKeys:
        // The click gives the focus, and Type follows the focus: if something covers the editor,
        // the keys go where a user's would.
        UserClick(editors[action.Target], action.From);
        Type(action.Text);
        break;
    case TActionKind::Paste:
        UserClick(editors[action.Target], action.From);
        Paste(action);
        break;
    case TActionKind::ClickStepper:
        UserClick(steppers[action.Target], action.From);
        break;
    case TActionKind::ClickSpinArrow:
        UserClick(spinEdits[action.Target]->Button(), action.From);
        break;
    case TActionKind::CopyCode:
        UserClick(copyButtons[action.Target]);
        break;
    case TActionKind::SnapToSafe:
        UserClick(FORM_CONTROL(&form, btnmvSafe));
        break;
    case TActionKind::ToggleSafe:
        UserClick(FORM_CONTROL(&form, cSafe), action.From);
        break;
    case TActionKind::PickSystemColor:
        // The plan has to be complete before the click, which returns only after a modal dialog
        // has closed.
        Plan.Color = action.Color;
        Plan.Confirm = action.Confirm;
        UserClick(FORM_CONTROL(&form, clr));
        break;
    case TActionKind::TogglePalette:
        UserClick(FORM_CONTROL(&form, webclr));
        break;
    case TActionKind::ClickPalette:
        UserClick(FORM_CONTROL(&form, VelSafePalette1), action.From);
        break;
    case TActionKind::ClickListRow:
        UserClick(FORM_CONTROL(&form, colorlist)->viewport(), action.From);
        break;
    case TActionKind::ListKey: {
        UserClick(FORM_CONTROL(&form, colorlist)->viewport(), action.From);
        // In the order of ListKeyNames in SoakAction.cpp, which the log uses for the same Target.
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Up, {}},  {Qt::Key_Down, {}},   {Qt::Key_Home, {}},
            {Qt::Key_End, {}}, {Qt::Key_Delete, {}}, {Qt::Key_Delete, Qt::ShiftModifier},
        };
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &form, keys[action.Target].first,
                        keys[action.Target].second);
        break;
    }
    case TActionKind::AddColor:
        UserClick(FORM_CONTROL(&form, btnAdd));
        break;
    case TActionKind::DeleteColor:
        UserClick(FORM_CONTROL(&form, btnDel));
        break;
    case TActionKind::LoadList:
        Plan.Path = Folder().filePath(QStringLiteral("load.clr"));
        Plan.Confirm = action.Confirm;
        // The file lives in the if statement alone, so it is closed and its content written out
        // before the click lets the form read it.
        if (QFile file(Plan.Path); file.open(QIODevice::WriteOnly))
            file.write(action.Bytes);
        UserClick(FORM_CONTROL(&form, btnLoad));
        break;
    case TActionKind::SaveList:
        Plan.Path = Folder().filePath(QStringLiteral("save.clr"));
        Plan.Confirm = action.Confirm;
        UserClick(FORM_CONTROL(&form, btnSave));
        break;
    case TActionKind::CaptureStartFreeze:
        UserClick(FORM_CONTROL(&form, btnStart));
        break;
    case TActionKind::ClickPicture:
        UserClick(FORM_CONTROL(&form, imcap), action.From);
        break;
    case TActionKind::HoverPicture:
        UserMove(FORM_CONTROL(&form, imcap), action.From);
        break;
    case TActionKind::ChangeZoom:
        FORM_CONTROL(&form, czoom)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(FORM_CONTROL(&form, czoom), action.Target ? Qt::Key_Down : Qt::Key_Up);
        break;
    case TActionKind::ClickBanner:
        UserClick(FORM_CONTROL(&form, p));
        break;
    case TActionKind::TabKey: {
        QWidget *focused = QApplication::focusWidget();
        // Qt reports Shift+Tab as Key_Backtab with Shift held, not as Key_Tab.
        QTest::keyClick(focused ? focused : &form, action.Target ? Qt::Key_Tab : Qt::Key_Backtab,
                        action.Target ? Qt::NoModifier : Qt::ShiftModifier);
        break;
    }
    case TActionKind::ClickAnywhere:
        UserClick(&form, action.From);
        break;
    case TActionKind::Idle:
        // Keeps processing events, so the form's timers go on running during the wait.
        QTest::qWait(action.Target);
        break;
    }
}

// What a user's pointer at that spot would reach: the control itself, or whatever lies on top
// of it (the palette pops up over other controls) or in its place while it is hidden.
QWidget *TSoakSession::HitAt(QWidget *target, QPoint &at)
{
    // A null point stands for the center, which is what callers that give no point get.
    if (at.isNull())
        at = target->rect().center();
    TfrmColors &form = Form();
    const QPoint inForm = target == &form ? at : target->mapTo(&form, at);
    QWidget *hit = form.childAt(inForm);
    // No visible child there means that the form itself receives the input.
    if (!hit)
        hit = &form;
    at = hit == &form ? inForm : hit->mapFrom(&form, inForm);
    return hit;
}

void TSoakSession::UserClick(QWidget *target, QPoint at)
{
    // Kept for the checks, which compare the pointer without using the widget. UserMove leaves it
    // alone, so after a hover it is still null.
    LastHit = HitAt(target, at);
    QTest::mouseClick(LastHit, Qt::LeftButton, {}, at);
}

void TSoakSession::UserMove(QWidget *target, QPoint at)
{
    QWidget *hit = HitAt(target, at);
    QTest::mouseMove(hit, at);
}

void TSoakSession::Type(const QString &keys)
{
    for (QChar key : keys) {
        // Looked up again for each character, because a key may move the focus. The presses of one
        // control key all go to the same receiver.
        QWidget *focused = QApplication::focusWidget();
        QWidget *receiver = focused ? focused : &Form();
        if (const TSoakKey *control = SoakKeyOf(key)) {
            for (const TSoakKey::TPress &press : control->Presses)
                QTest::keyClick(receiver, press.Key, press.Modifiers);
        } else {
            QTest::sendKeyEvent(QTest::Click, receiver, KeyOf(key), QString(key), {});
        }
    }
}

// As the editor's context menu does it, which no key filter sees.
void TSoakSession::Paste(const TAction &action)
{
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // The click may have landed on something that is not an editor, and then there is nothing to
    // paste into.
    if (!editor)
        return;
    if (action.Confirm)
        Type(QString(QChar(SoakKey::SelectAll)));
    // The text stays on the clipboard, so a Ctrl+V in a later action can paste it again.
    QGuiApplication::clipboard()->setText(action.Text);
    editor->paste();
}

// Called every few milliseconds, mostly with no dialog open. A dialog that stays open after its
// answer is answered again at the next tick, until the attempts run out.
void TSoakSession::AnswerDialog()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // Counts on the first attempt of an action alone, so repeated answers do not raise the number.
    if (Attempts == 0)
        ++DialogCount;
    // A dialog that keeps refusing its answer would hold the session for ever.
    if (++Attempts > MaxAnswerAttempts) {
        UnexpectedDialog = QStringLiteral("%1 \"%2\" refuses its answer")
                               .arg(modal->metaObject()->className(), modal->windowTitle());
        modal->close();
        return;
    }
    if (auto *files = qobject_cast<QFileDialog *>(modal)) {
        Plan.Used = true;
        // A file dialog opened by an action without a plan, such as ClickAnywhere, finds an empty
        // path and is cancelled; a color dialog is likewise cancelled for want of a valid color.
        if (Plan.Confirm && !Plan.Path.isEmpty()) {
            // The dialog writes the chosen name into its name box only while the box has no
            // focus; the name there is what the dialog hands back.
            if (QWidget *focused = files->focusWidget())
                focused->clearFocus();
            files->selectFile(Plan.Path);
            // QFileDialog makes accept protected, while QDialog has it public; the call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog *>(files)->accept(); // as the dialog's own button does
        } else {
            files->reject();
        }
    } else if (auto *colors = qobject_cast<QColorDialog *>(modal)) {
        Plan.Used = true;
        if (Plan.Confirm && Plan.Color.isValid()) {
            colors->setCurrentColor(Plan.Color);
            colors->accept();
        } else {
            colors->reject();
        }
    } else {
        UnexpectedDialog
            = modal->metaObject()->className() + QStringLiteral(" \"") + modal->windowTitle() + '"';
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            UnexpectedDialog += ": " + box->text();
        modal->close();
    }
}

// The one report allowed: a click on a stepper while its own hex editor holds pasted text that is
// not hex. Never an empty text: the click ends editing first, which refills an emptied editor.
std::optional<TFailure> TSoakSession::CheckErrors(qsizetype before) const
{
    const QStringList fresh = Fixture.Errors.Texts.mid(before);
    if (fresh.isEmpty())
        return std::nullopt;
    static const QRegularExpression stepperError(
        QStringLiteral("^'\\$(.*)' is not a valid integer value\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = stepperError.match(fresh.front());
    const QString converted = match.captured(1);
    bool hex = false;
    // ParseHex throws for text that is not hex, so passing this call is what marks the text as
    // good.
    try {
        ParseHex(converted.toStdString());
        hex = true;
    } catch (const EConvertError &) {
    }
    const TfrmColors &form = *Fixture.Form;
    const std::pair<const QWidget *, const TEdit *> steppers[]
        = {{FORM_CONTROL(&form, u1), FORM_CONTROL(&form, c1)},
           {FORM_CONTROL(&form, u2), FORM_CONTROL(&form, c2)},
           {FORM_CONTROL(&form, u3), FORM_CONTROL(&form, c3)}};
    const auto clicked = std::find_if(std::begin(steppers), std::end(steppers),
                                      [this](const auto &pair) { return pair.first == LastHit; });
    // The comparison with the end comes first, as there is no pair to look into when the click hit
    // no stepper.
    const bool fromItsEditor
        = clicked != std::end(steppers) && converted == clicked->second->text();
    if (fresh.size() == 1 && match.hasMatch() && !converted.isEmpty() && fromItsEditor && !hex)
        return std::nullopt;
    return TFailure {QStringLiteral("error report"), fresh.join(QStringLiteral(" | "))};
}

// Checks the kinds whose result follows from the action itself, and only if the input arrived:
// LastHit must be the intended control, or the dialog must have been answered with a confirmation.
// Anything else passes here and is left to the oracle.
std::optional<TFailure> TSoakSession::CheckOutcome(const TAction &action) const
{
    const TfrmColors &form = *Fixture.Form;
    const TStringList &items = FORM_CONTROL(&form, colorlist)->Items();
    switch (action.Kind) {
    case TActionKind::CopyCode: {
        const QAbstractButton *buttons[]
            = {FORM_CONTROL(&form, btnCc), FORM_CONTROL(&form, btnceq),
               FORM_CONTROL(&form, btnWebc), FORM_CONTROL(&form, btnweq)};
        const QString caption = buttons[action.Target]->text();
        const QString copied = QGuiApplication::clipboard()->text();
        if (LastHit == buttons[action.Target] && copied != caption)
            return TFailure {
                QStringLiteral("clipboard"),
                QStringLiteral("holds \"%1\" after a click on \"%2\"").arg(copied, caption)};
        break;
    }
    case TActionKind::ClickBanner:
        // Compares the whole list, so a link opened twice fails just as one not opened at all.
        if (LastHit == FORM_CONTROL(&form, p)
            && OpenedUrls != QStringList {QString::fromUtf8(BannerLink)})
            return TFailure {QStringLiteral("banner link"),
                             "opened [" + OpenedUrls.join(QStringLiteral(", ")) + ']'};
        break;
    case TActionKind::LoadList:
        // The expected list is worked out afresh from the bytes that were written, so lines
        // dropped, added or reordered on loading all show.
        if (Plan.Used && Plan.Confirm && items != SplitColorList(action.Bytes.toStdString()))
            return TFailure {QStringLiteral("loaded list"), Listed(items)};
        break;
    case TActionKind::SaveList:
        // Byte for byte, so line ends count too. Saving is expected to leave the list alone, which
        // is why the list as it stands now can serve as the measure.
        if (Plan.Used && Plan.Confirm
            && FileBytes(Plan.Path) != QByteArray::fromStdString(JoinColorList(items)))
            return TFailure {QStringLiteral("saved file"),
                             QString::fromLatin1(FileBytes(Plan.Path).toHex())};
        break;
    default:
        break;
    }
    return std::nullopt;
}
