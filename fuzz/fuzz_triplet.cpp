#include "ActiveControl.h"
#include "ColorsForm.h"
#include "CurrentColor.h"
#include "ErrorReport.h"
#include "FormParts.h"
#include "FuzzCheck.h"
#include "Triplet.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QtTest>

#include <cstdint>

// Any text pasted into the triplet box, in either mode: no crash, no endless re-entry, no error
// report, and afterwards the box holds the well-formed code of the current color (or nothing,
// when the paste left it empty). The text is also read by core's triplet reader, which must agree
// with the reading told another way: slices of the text parsed by ParseHex, its exception meaning
// unreadable.
namespace {
TfrmColors *Form = nullptr;
int Reports = 0;

bool InRange(TChannel channel)
{
    return channel >= 0 && channel <= 255;
}

std::optional<TColorChannels> SlicedReading(const QString &text, TChannel red)
{
    static const QRegularExpression inFront(QStringLiteral("^[^0-9A-Fa-f]*"));
    const QString triplet = QString(text).remove(inFront);
    const auto slice = [&triplet](qsizetype at) {
        return triplet.size() > at ? ParseHex(triplet.mid(at, 2).toStdString()) : 0;
    };
    try {
        return TColorChannels{triplet.isEmpty() ? red : slice(0), slice(2), slice(4)};
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

void CheckReader(const QString &text, TChannel red)
{
    const std::u16string units = text.toStdU16String();
    Require(ReadTriplet(units, red) == SlicedReading(text, red), "reader agrees with the slices");
    const std::size_t length = LongestReadableTriplet(units);
    Require(length <= units.size() && (length > 0 || units.empty()), "prefix within the text");
    Require(SlicedReading(text.left(qsizetype(length)), red).has_value(), "the prefix reads");
    if (length < units.size())
        Require(!SlicedReading(text.left(qsizetype(length + 1)), red).has_value(),
                "one unit more does not read");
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
    Require(QTest::qWaitFor([] { return !FORM_CONTROL(Form, btnCc)->text().isEmpty(); }),
            "first refresh");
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
    FORM_CONTROL(&form, cSafe)->setChecked((data[0] & 1) != 0);
    ClearActiveControl(&form);
    FORM_CONTROL(&form, clrpick)->setColor(RGB(data[1], data[2], data[3]));

    const QString pasted
        = QString::fromUtf8(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4));
    CheckReader(pasted, data[1]);

    FORM_CONTROL(&form, efull)->setFocus(Qt::MouseFocusReason);
    FORM_CONTROL(&form, efull)->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    FORM_CONTROL(&form, efull)->paste();
    QCoreApplication::processEvents();

    Require(Reports == 0, "no error report");
    const TColorChannels current = form.CurrentColor().Channels();
    Require(InRange(current.Red) && InRange(current.Green) && InRange(current.Blue),
            "channels within 0..255");
    if (FORM_CONTROL(&form, cSafe)->isChecked())
        Require(SafeChannels(current) == current, "web-safe channels in web-safe mode");
    const QString box = FORM_CONTROL(&form, efull)->text();
    if (box.isEmpty())
        return 0;
    static const QRegularExpression wellFormed(QStringLiteral("^#[0-9A-F]{6}$"));
    Require(wellFormed.match(box).hasMatch(), "the box holds a well-formed code");
    Require(box == QString::fromStdString(ColorCode(current)),
            "the box holds the code of the current color");
    Require(FORM_CONTROL(&form, btnCc)->text() == box, "the code button agrees with the box");
    return 0;
}
