#include "ActiveControl.h"
#include "ColorsForm.h"
#include "ErrorReport.h"
#include "FuzzCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QtTest>

#include <cstdint>

// Any text pasted into the triplet box, in either mode: no crash, no endless re-entry, no error
// report, and afterwards the box holds the well-formed code of the current color (or nothing,
// when the paste left it empty).
namespace {
TfrmColors *Form = nullptr;
int Reports = 0;

bool InRange(TChannel channel)
{
    return channel >= 0 && channel <= 255;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_triplet";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    SetErrorReportHook([](const QString &) { ++Reports; });
    Form = new TfrmColors;
    Form->show();
    Form->activateWindow();
    Require(QTest::qWaitForWindowActive(Form), "the window becomes active");
    Require(QTest::qWaitFor([] { return !Form->btnCc->text().isEmpty(); }), "first refresh");
    return 0;
}

// The first byte picks the mode and, with the next three, the color before the paste; the rest
// is the pasted text, read as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    TfrmColors &form = *Form;
    Reports = 0;
    form.cSafe->setChecked((data[0] & 1) != 0);
    ClearActiveControl(&form);
    form.clrpick->setColor(RGB(data[1], data[2], data[3]));

    form.efull->setFocus(Qt::MouseFocusReason);
    form.efull->selectAll();
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4)));
    form.efull->paste();
    QCoreApplication::processEvents();

    Require(Reports == 0, "no error report");
    Require(InRange(CurRed) && InRange(CurGreen) && InRange(CurBlue), "channels within 0..255");
    if (form.cSafe->isChecked())
        Require(SafeChannel(CurRed) == CurRed && SafeChannel(CurGreen) == CurGreen
                    && SafeChannel(CurBlue) == CurBlue,
                "web-safe channels in web-safe mode");
    const QString box = form.efull->text();
    if (box.isEmpty())
        return 0;
    static const QRegularExpression wellFormed(QStringLiteral("^#[0-9A-F]{6}$"));
    Require(wellFormed.match(box).hasMatch(), "the box holds a well-formed code");
    Require(box == QString::fromStdString(ColorCode(CurRed, CurGreen, CurBlue)),
            "the box holds the code of the current color");
    Require(form.btnCc->text() == box, "the code button agrees with the box");
    return 0;
}
