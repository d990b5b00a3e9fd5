#pragma once

#include "Accessibility.h"
#include "ActiveControl.h"
#include "Beep.h"
#include "ColorsForm.h"
#include "CurrentColor.h"
#include "ErrorReports.h"
#include "FormParts.h"
#include "ScopedEnvironment.h"

#include <QClipboard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The main window, with error reports collected instead of shown in boxes, and beeps counted
// instead of heard. Each fixture keeps an unsaved list in a state folder of its own, so that no
// window starts with a list an earlier test left.
struct FormFixture
{
    FormFixture()
        : StateHome("XDG_STATE_HOME", QFile::encodeName(StateFolder.path()))
    {
        InstallAccessibility(); // as main() does, before any window
        Form = std::make_unique<TfrmColors>();
        SetBeepHook([this] { ++Beeps; });
    }

    ~FormFixture()
    {
        Form.reset(); // what the window reports as it closes is collected too
        SetBeepHook({});
    }

    // Shows the window; true once it is active and its first refresh has run.
    [[nodiscard]] bool Show()
    {
        Form->show();
        Form->activateWindow();
        return QTest::qWaitForWindowActive(Form.get())
            && QTest::qWaitFor([this] { return !FORM_CONTROL(Form, btnCc)->text().isEmpty(); });
    }

    // Gives a control the keyboard focus the way a user's click would (exit handlers run).
    void Focus(QWidget *control)
    {
        control->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    TColorChannels Current() const { return Form->CurrentColor().Channels(); }

    // Sets the current color through the picker, the road the palette, dialog and capture take.
    void Pick(int red, int green, int blue)
    {
        FORM_CONTROL(Form, clrpick)->setColor(RGB(red, green, blue));
    }

    // A start color that every editor shows: no editor keeps the focus, as after a press on the
    // picker.
    void StartWith(int red, int green, int blue)
    {
        ClearActiveControl(Form.get());
        Pick(red, green, blue);
    }

    // A left click in the middle of a control, or at a point of it; a click on a control that
    // takes the focus moves it there.
    static void Click(QWidget *control, QPoint at = {})
    {
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
    }

    // Clicks into an editor and selects its whole text with the keyboard (Ctrl+A is a control
    // character, which the editors' key filters drop).
    static void SelectAllIn(TEdit *editor)
    {
        Click(editor);
        QTest::keyClick(editor, Qt::Key_Home);
        QTest::keyClick(editor, Qt::Key_End, Qt::ShiftModifier);
    }

    // Replaces the whole text of an editor by pasting, which no key filter sees.
    static void PasteInto(TEdit *editor, const QString &text)
    {
        SelectAllIn(editor);
        QGuiApplication::clipboard()->setText(text);
        editor->paste();
    }

    // A refresh with the channels unchanged, such as the picker's repaint when the window is
    // uncovered. Pending screen updates go first: they only show what a setter has drawn.
    void Refresh()
    {
        QCoreApplication::processEvents();
        FORM_CONTROL(Form, clrpick)->repaint();
    }

    TErrorReports Errors;
    QTemporaryDir StateFolder;
    TScopedEnvironment StateHome;
    std::unique_ptr<TfrmColors> Form;
    int Beeps = 0;
};

// Points in the halves of a spin button.
inline QPoint UpperHalf(const QWidget *button)
{
    return {button->width() / 2, button->height() / 4};
}

inline QPoint LowerHalf(const QWidget *button)
{
    return {button->width() / 2, button->height() * 3 / 4};
}

namespace QTest {
template<> inline char *toString(const TColorChannels &channels)
{
    return qstrdup(QByteArray::number(channels.Red) + ", " + QByteArray::number(channels.Green)
                   + ", " + QByteArray::number(channels.Blue));
}
} // namespace QTest
