#pragma once

#include "ColorsForm.h"
#include "ErrorReport.h"

#include <QtTest>

#include <memory>

// A shown, active main window whose first refresh has run, with error reports collected instead
// of shown in boxes.
struct FormFixture
{
    FormFixture()
        : Form(std::make_unique<TfrmColors>())
    {
        SetErrorReportHook([this](const QString &text) { Errors << text; });
        Form->show();
        Form->activateWindow();
        Ready = QTest::qWaitForWindowActive(Form.get())
                && QTest::qWaitFor([this] { return !Form->btnCc->text().isEmpty(); });
    }

    ~FormFixture() { SetErrorReportHook({}); }

    // Gives a control the keyboard focus the way a user's click would (exit handlers run).
    void Focus(QWidget *control)
    {
        control->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    // Sets the current color through the picker, the road the palette, dialog and capture take.
    void Pick(int red, int green, int blue) { Form->clrpick->setColor(RGB(red, green, blue)); }

    std::unique_ptr<TfrmColors> Form;
    QStringList Errors;
    bool Ready = false;
};

inline TColorChannels Current()
{
    return {CurRed, CurGreen, CurBlue};
}

namespace QTest {
template<>
inline char *toString(const TColorChannels &channels)
{
    return qstrdup(QByteArray::number(channels.Red) + ", " + QByteArray::number(channels.Green)
                   + ", " + QByteArray::number(channels.Blue));
}
} // namespace QTest
