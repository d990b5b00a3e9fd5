#include "BannerChoice.h"
#include "BannerOffsets.h"
#include "BannerPicture.h"
#include "ColorScheme.h"
#include "Contrast.h"
#include "FormFixture.h"
#include "PaintCounter.h"
#include "SettingsPortal.h"
#include "TextRoles.h"

#include <QPainter>
#include <QPushButton>

// The window as the desktop's settings ask, from a stand-in desktop portal on a session bus of the
// test's own: dark or light, text and marks readable in both, the parts that show colors unchanged;
// the banner resting where the desktop asks for no animations, unless the user said otherwise.
namespace {
const QString Appearance = QStringLiteral("org.freedesktop.appearance");
const QString Gnome = QStringLiteral("org.gnome.desktop.interface");

TColorChannels Channels(QRgb pixel)
{
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

double Ratio(QRgb a, QRgb b)
{
    return ContrastRatio(Channels(a), Channels(b));
}

double Ratio(const QColor &a, const QColor &b)
{
    return Ratio(a.rgb(), b.rgb());
}

QImage Grab(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the parts that show colors show, for comparing one scheme with the other: the swatches'
// insides, the bars without their markers' rows, the cells inside their frames, the list's
// swatches, the banner and the magnifier.
struct TColorParts
{
    QImage Swatch, SafeSwatch, Bars, Cells, ListSwatches, Banner, Magnifier;

    explicit TColorParts(TfrmColors &form)
    {
        Swatch = Grab(FORM_CONTROL(&form, clr)).copy(FORM_CONTROL(&form, clr)->contentsRect());
        // With its drop-down mark, which takes its colors from the swatch, not the scheme.
        SafeSwatch
            = Grab(FORM_CONTROL(&form, webclr)).copy(FORM_CONTROL(&form, webclr)->contentsRect());
        Bars = FORM_CONTROL(&form, clrpick)->BarBitmap().copy(0, 0, 256, 14);
        // Grid lines and the frame blacked out.
        Cells = FORM_CONTROL(&form, VelSafePalette1)->Picture();
        for (int y = 0; y < Cells.height(); ++y) {
            for (int x = 0; x < Cells.width(); ++x) {
                if (std::min({x % 10, 9 - x % 10, y % 10, 9 - y % 10}) < 2)
                    Cells.setPixel(x, y, 0);
            }
        }
        const QImage list = Grab(FORM_CONTROL(&form, colorlist)->viewport());
        ListSwatches = list.copy(0, 0, list.width() / 2, TListBox::ItemHeight * 4);
        Banner = Grab(FORM_CONTROL(&form, p));
        Magnifier = FORM_CONTROL(&form, imcap)->Picture();
    }

    bool operator==(const TColorParts &) const = default;
};
} // namespace

class TestDesktopLook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void followsTheColorScheme();
    void textAndMarksReadInBothSchemes_data();
    void textAndMarksReadInBothSchemes();
    void colorPartsKeepTheirPixels();
    void keepsThePaletteOfThePlatformTheme();
    void bannerRestsWhereTheDesktopAsks();
    void usersChoiceOverridesTheDesktop();

private:
    // A window made once the portal holds its values, shown, with the portal's answer taken.
    bool Start();
    void LaterChangeTaken();

    std::unique_ptr<TSettingsPortal> Portal;
    std::unique_ptr<FormFixture> Fixture;
    TfrmColors *Form = nullptr;
};

void TestDesktopLook::init()
{
    QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("huevane/huevane.conf"));
    Portal = std::make_unique<TSettingsPortal>();
    QVERIFY(Portal->Registered);
}

void TestDesktopLook::cleanup()
{
    Form = nullptr;
    Fixture.reset();
    Portal.reset();
    UseDarkPalette(false);
}

bool TestDesktopLook::Start()
{
    const int reads = Portal->Reads;
    Fixture = std::make_unique<FormFixture>();
    Form = Fixture->Form.get();
    if (!Fixture->Show() || !QTest::qWaitFor([&] { return Portal->Reads == reads + 1; }))
        return false;
    // A call on the program's connection comes back after the portal's answer to the read.
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
        "org.freedesktop.DBus.Peer", "Ping"));
    QCoreApplication::processEvents();
    // Qt hands a new palette on to the windows on a later turn.
    return QTest::qWaitFor([this] { return Form->palette() == QApplication::palette(); });
}

// Prefer dark gives the whole program the dark palette, the window and its menus and dialogs;
// anything else Qt's own, as without a desktop.
void TestDesktopLook::followsTheColorScheme()
{
    const QPalette qtOwn = QApplication::palette();
    Portal->Values = {{Appearance, {{"color-scheme", 1u}}}};
    QVERIFY(Start());
    QCOMPARE(QApplication::palette(), DarkPalette());
    QCOMPARE(Form->palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
    QCOMPARE(FORM_CONTROL(Form, colorlist)->palette().color(QPalette::Base),
             DarkPalette().color(QPalette::Base));
    QCOMPARE(Grab(Form).pixel(2, 300), DarkPalette().color(QPalette::Window).rgb());

    Portal->Change(Appearance, "color-scheme", 0u);
    QTRY_COMPARE(QApplication::palette(), qtOwn);
    QTRY_COMPARE(Grab(Form).pixel(2, 300), qtOwn.color(QPalette::Window).rgb());
    Portal->Change(Appearance, "color-scheme", 1u);
    QTRY_COMPARE(QApplication::palette(), DarkPalette());
    Portal->Change(Appearance, "color-scheme", 2u);
    QTRY_COMPARE(QApplication::palette(), qtOwn);
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

void TestDesktopLook::textAndMarksReadInBothSchemes_data()
{
    QTest::addColumn<uint>("scheme");
    QTest::newRow("light, as without a desktop") << 0u;
    QTest::newRow("dark") << 1u;
}

// Text at 4.5:1 at least on what it sits on; the marks, the picker's triangles, the palette's
// frame on its grid, the arrows of the hex steppers and the dots of the list's focus frame, at
// 3:1 at least. Measured on the window's own pixels where it draws them itself.
void TestDesktopLook::textAndMarksReadInBothSchemes()
{
    QFETCH(uint, scheme);
    Portal->Values = {{Appearance, {{"color-scheme", scheme}}}};
    QVERIFY(Start());
    QCOMPARE(QApplication::palette() == DarkPalette(), scheme == 1);

    int texts = 0;
    for (QWidget *widget : Form->findChildren<QWidget *>()) {
        const auto roles = TextRoles(widget);
        if (!roles)
            continue;
        const QPalette &palette = widget->palette();
        QVERIFY2(Ratio(palette.color(roles->first), palette.color(roles->second)) >= 4.5,
                 qPrintable(widget->objectName()));
        ++texts;
    }
    QVERIFY(texts > 30);
    if (scheme == 1) {
        // The dark palette is ours: every text it colors, on its own ground.
        const QPalette dark = DarkPalette();
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
            {QPalette::HighlightedText, QPalette::Highlight},
            {QPalette::ToolTipText, QPalette::ToolTipBase},
            {QPalette::PlaceholderText, QPalette::Base},
            {QPalette::Link, QPalette::Base},
            {QPalette::LinkVisited, QPalette::Base},
            {QPalette::Text, QPalette::AlternateBase},
            {QPalette::BrightText, QPalette::Window},
        };
        for (const auto &[text, ground] : pairs)
            QVERIFY2(Ratio(dark.color(text), dark.color(ground)) >= 4.5,
                     qPrintable(QString::number(text)));
    }

    Fixture->StartWith(128, 0, 0);
    const QImage &bars = FORM_CONTROL(Form, clrpick)->BarBitmap();
    const int base
        = FORM_CONTROL(Form, clrpick)->ColorHeight() + FORM_CONTROL(Form, clrpick)->Space() - 1;
    QVERIFY(Ratio(bars.pixel(128, base), bars.pixel(140, base)) >= 3);

    FORM_CONTROL(Form, VelSafePalette1)->setColor(RGB(51, 153, 204)); // cell 59, x 40..49, y 30..39
    const QImage &cells = FORM_CONTROL(Form, VelSafePalette1)->Picture();
    QVERIFY(Ratio(cells.pixel(41, 31), cells.pixel(19, 5)) >= 3);

    const QImage stepper = Grab(FORM_CONTROL(Form, u1));
    const QPoint arrow(stepper.width() / 2, stepper.height() / 4 + 1);
    QVERIFY(Ratio(stepper.pixel(arrow), stepper.pixel(arrow.x() + 5, arrow.y())) >= 3);

    Fixture->Focus(FORM_CONTROL(Form, colorlist));
    FORM_CONTROL(Form, colorlist)->setItemIndex(0);
    const QImage list = Grab(FORM_CONTROL(Form, colorlist)->viewport());
    const int dot = list.width() - 2 - list.width() % 2; // an even column: a dot on row 0
    QVERIFY(Ratio(list.pixel(dot, 0), list.pixel(dot + 1, 0)) >= 3);
    QVERIFY(Ratio(list.pixel(dot, 0),
                  FORM_CONTROL(Form, colorlist)->palette().color(QPalette::Base).rgb())
            >= 3);
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// Swatches, bars, cells, list swatches, banner and magnifier show the same pixels in both schemes.
void TestDesktopLook::colorPartsKeepTheirPixels()
{
    QVERIFY(Start());
    Fixture->StartWith(200, 90, 30);
    FormPart<QTimer>(*Form, "t")->stop();
    FORM_CONTROL(Form, p)->Tag = 300;
    FORM_CONTROL(Form, p)->update();
    FORM_CONTROL(Form, imcap)->PictureToDrawOn().fill(qRgb(12, 34, 56));
    QPainter(&FORM_CONTROL(Form, imcap)->PictureToDrawOn())
        .fillRect(10, 10, 20, 20, qRgb(250, 240, 230));
    const TColorParts light(*Form);
    QCOMPARE(light.Swatch.pixel(3, 3), qRgb(200, 90, 30));

    Portal->Change(Appearance, "color-scheme", 1u);
    QTRY_COMPARE(QApplication::palette(), DarkPalette());
    QCoreApplication::processEvents();
    QCOMPARE(Grab(Form).pixel(2, 300), DarkPalette().color(QPalette::Window).rgb());
    const TColorParts dark(*Form);
    QVERIFY(dark.Swatch == light.Swatch);
    QVERIFY(dark.SafeSwatch == light.SafeSwatch);
    QVERIFY(dark.Bars == light.Bars);
    QVERIFY(dark.Cells == light.Cells);
    QVERIFY(dark.ListSwatches == light.ListSwatches);
    QVERIFY(dark.Banner == light.Banner);
    QVERIFY(dark.Magnifier == light.Magnifier);
}

// Where Qt's platform theme brings a palette of its own, as Qt's KDE theme does in a Plasma
// session, that one stays whatever the portal prefers. Run with such a theme (KDE_SESSION_VERSION
// set) by a test of its own.
void TestDesktopLook::keepsThePaletteOfThePlatformTheme()
{
    if (qEnvironmentVariableIsEmpty("KDE_SESSION_VERSION"))
        QSKIP("Qt's platform theme here brings no palette of its own");
    QVERIFY(ThemeBringsPalette());
    const QPalette theme = QApplication::palette();
    QVERIFY(theme != DarkPalette());
    Portal->Values = {{Appearance, {{"color-scheme", 1u}}}};
    QVERIFY(Start());
    QCOMPARE(QApplication::palette(), theme);
    Portal->Change(Appearance, "color-scheme", 2u);
    Portal->Change(Appearance, "color-scheme", 1u);
    // Told in order after them: once the banner has stopped, both changes have been taken.
    Portal->Change(Gnome, "enable-animations", false);
    QTRY_VERIFY(!FormPart<QTimer>(*Form, "t")->isActive());
    QCOMPARE(QApplication::palette(), theme);
}

// A change to the dark scheme, told after the changes sent before it: once the window has taken
// it, it has taken them too. For a window whose desktop prefers no scheme: the palette is made
// light first, so that only this change makes it dark.
void TestDesktopLook::LaterChangeTaken()
{
    UseDarkPalette(false);
    Portal->Change(Appearance, "color-scheme", 1u);
    QTRY_COMPARE(QApplication::palette(), DarkPalette());
}

// Animations off: the banner shows its first step and stays, its timer stopped, nothing repainted;
// on again, it moves. Without a choice of the user's, the menu offers what the banner does not do.
void TestDesktopLook::bannerRestsWhereTheDesktopAsks()
{
    Portal->Values = {{Gnome, {{"enable-animations", false}}}};
    QVERIFY(Start());
    QTRY_VERIFY(!FormPart<QTimer>(*Form, "t")->isActive());
    QCOMPARE(FORM_CONTROL(Form, p)->Tag, 1);
    QCOMPARE(Form->BannerMotionAction()->text(), QStringLiteral("Play animation"));
    QCOMPARE(Grab(FORM_CONTROL(Form, p)), LoadBannerPicture().copy(0, BannerOffset(1), 150, 150));
    FORM_CONTROL(Form, p)->repaint(); // the pending repaint that shows the first step, done now
    TPaintCounter counter(FORM_CONTROL(Form, p));
    QTest::qWait(300);
    QCOMPARE(counter.Paints, 0);
    QCOMPARE(FORM_CONTROL(Form, p)->Tag, 1);

    Portal->Change(Gnome, "enable-animations", true);
    QTRY_VERIFY(FormPart<QTimer>(*Form, "t")->isActive());
    QTRY_VERIFY(FORM_CONTROL(Form, p)->Tag > 5);
    QCOMPARE(Form->BannerMotionAction()->text(), QStringLiteral("Stop animation"));
    Portal->Change(Gnome, "enable-animations", false);
    QTRY_VERIFY(!FormPart<QTimer>(*Form, "t")->isActive());
    QCOMPARE(FORM_CONTROL(Form, p)->Tag, 1);
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// The user's Play holds where the desktop asks for no animations, and their Stop where it allows
// them, in this run and the next.
void TestDesktopLook::usersChoiceOverridesTheDesktop()
{
    Portal->Values = {{Gnome, {{"enable-animations", false}}}};
    QVERIFY(Start());
    QTRY_VERIFY(!FormPart<QTimer>(*Form, "t")->isActive());
    Form->BannerMotionAction()->trigger();
    QVERIFY(FormPart<QTimer>(*Form, "t")->isActive());
    QCOMPARE(LoadBannerChoice(), TBannerChoice::Play);
    Portal->Change(Gnome, "enable-animations", true);
    Portal->Change(Gnome, "enable-animations", false);
    LaterChangeTaken();
    QVERIFY(FormPart<QTimer>(*Form, "t")->isActive());

    Fixture.reset();
    QVERIFY(Start()); // the next run, the desktop still asking for no animations
    QVERIFY(FormPart<QTimer>(*Form, "t")->isActive());
    Form->BannerMotionAction()->trigger();
    Portal->Change(Gnome, "enable-animations", true);
    LaterChangeTaken();
    QVERIFY(!FormPart<QTimer>(*Form, "t")->isActive());
    QCOMPARE(FORM_CONTROL(Form, p)->Tag, 1);
    QCOMPARE(LoadBannerChoice(), TBannerChoice::Stop);
}

QTEST_MAIN(TestDesktopLook)
#include "tst_desktoplook.moc"
