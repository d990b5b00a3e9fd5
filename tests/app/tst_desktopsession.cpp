#include "BannerChoice.h"
#include "BannerOffsets.h"
#include "BannerPicture.h"
#include "ColorScheme.h"
#include "Contrast.h"
#include "FormFixture.h"
#include "InputClient.h"
#include "KWinStills.h"
#include "WindowAnswer.h"

#include <QDBusInterface>
#include <QElapsedTimer>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

// The window in a real desktop session as the desktop's settings change there, seen on the
// desktop's own screenshots: GNOME Shell with its portal (run-in-gnome), whose settings the test
// changes as GNOME's own settings do; or, where HUEVANE_SESSION is "kwin", KWin with KDE's portal
// (run-in-kwin), whose color scheme the test writes into kdeglobals and announces as Plasma does.
namespace {
// The color the window is given to find it on the screen: its swatch shows it.
constexpr QRgb Landmark = 0xFF13579B;

TColorChannels Channels(QRgb pixel)
{
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

// Where the window's own top left lies in a screenshot: from its swatch, a block of the landmark
// color no bar or list row shows; a null point while it does not show.
QPoint WindowOrigin(const QImage &screen, const TfrmColors &form)
{
    const QPoint swatch = FORM_CONTROL(&form, clr)
                              ->mapTo(&form, FORM_CONTROL(&form, clr)->contentsRect().topLeft());
    for (int y = 0; y + 10 < screen.height(); ++y) {
        for (int x = 0; x + 10 < screen.width(); ++x) {
            if (screen.pixel(x, y) != Landmark)
                continue;
            const QImage block = screen.copy(x, y, 10, 10);
            bool whole = true;
            for (int i = 0; i < 100 && whole; ++i)
                whole = block.pixel(i % 10, i / 10) == Landmark;
            if (whole)
                return QPoint(x, y) - swatch;
        }
    }
    return {};
}

// The window's background beside the banner, and its text: of the label over the color list, the
// pixel that stands out most from that background.
struct TLook
{
    QRgb Background = 0;
    QRgb Text = 0;
    bool Found = false;

    TLook(const QImage &screen, const TfrmColors &form)
    {
        const QPoint origin = WindowOrigin(screen, form);
        if (origin.isNull())
            return;
        Found = true;
        Background = screen.pixel(
            origin + QPoint(FORM_CONTROL(&form, p)->x() - 6, FORM_CONTROL(&form, p)->y() + 75));
        const QRect label = FORM_CONTROL(&form, Label10)->geometry().translated(origin);
        double most = 0;
        for (int y = label.top(); y <= label.bottom(); ++y) {
            for (int x = label.left(); x <= label.right(); ++x) {
                const double ratio = Ratio(screen.pixel(x, y));
                if (ratio > most) {
                    most = ratio;
                    Text = screen.pixel(x, y);
                }
            }
        }
    }

    double Ratio(QRgb pixel) const { return ContrastRatio(Channels(pixel), Channels(Background)); }
    bool Dark() const { return Found && Background == DarkPalette().color(QPalette::Window).rgb(); }
    bool TextLighter() const { return qGray(Text) > qGray(Background); }
};
} // namespace

class TestDesktopSession : public QObject
{
    Q_OBJECT

protected slots:
    void cleanup();

private slots:
    void colorSchemeOnTheScreen();

protected:
    // Sets the desktop's color scheme to dark, or back to its default; true once done.
    virtual bool SetDark(bool dark) = 0;
    // The desktop's screenshot of the monitor at the top left, or a null image.
    virtual QImage Screen() = 0;

    // A window of the current color Landmark, shown and found on the screen.
    bool Start();

    std::unique_ptr<FormFixture> Fixture;
    TfrmColors *Form = nullptr;
};

void TestDesktopSession::cleanup()
{
    Form = nullptr;
    Fixture.reset();
    SetDark(false);
    UseDarkPalette(false);
}

bool TestDesktopSession::Start()
{
    Fixture = std::make_unique<FormFixture>();
    Form = Fixture->Form.get();
    if (!Fixture->Show())
        return false;
    Fixture->StartWith(qRed(Landmark), qGreen(Landmark), qBlue(Landmark));
    return QTest::qWaitFor([this] { return TLook(Screen(), *Form).Found; }, 20000);
}

// Dark from the start where the desktop prefers dark: a dark background with light text on it;
// light again after the desktop's change, dark text on it; at 4.5:1 both times. How soon is
// reported, not asserted: on a loaded machine the desktop's own screenshots take that long.
void TestDesktopSession::colorSchemeOnTheScreen()
{
    QVERIFY(SetDark(true));
    QVERIFY(Start());
    QTRY_VERIFY_WITH_TIMEOUT(TLook(Screen(), *Form).Dark(), 10000);
    const TLook dark(Screen(), *Form);
    QVERIFY2(dark.Ratio(dark.Text) >= 4.5, qPrintable(QString::number(dark.Ratio(dark.Text))));
    QVERIFY(dark.TextLighter());

    QVERIFY(SetDark(false));
    QElapsedTimer changed;
    changed.start();
    std::optional<TLook> light;
    const bool turned = QTest::qWaitFor(
        [&] {
            const TLook seen(Screen(), *Form);
            if (seen.Found && seen.Background == qRgb(0xEF, 0xEF, 0xEF))
                light = seen;
            return light.has_value();
        },
        10000);
    QVERIFY(turned);
    qInfo("light on the screen %lld ms after the desktop's change", changed.elapsed());
    QVERIFY(light->Ratio(light->Text) >= 4.5);
    QVERIFY(!light->TextLighter());
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

namespace {
// A key by its Linux code, for the session's keyboard.
constexpr int ShiftKey = 42;
constexpr int F10Key = 68;
constexpr int MenuKey = 127;
constexpr int DownKey = 108;
constexpr int ReturnKey = 28;

// The pointer and the keyboard of the session, on its one monitor.
class TInput : public TInputClient
{
public:
    // Onto a point of the monitor, in its pixels.
    bool MoveTo(const QPoint &point)
    {
        const QSize size = QGuiApplication::primaryScreen()->size();
        return Send(QString("move %1 %2 %3 %4")
                        .arg(point.x())
                        .arg(point.y())
                        .arg(size.width())
                        .arg(size.height()));
    }

    bool RightClick() { return Send("press 273") && Send("release 273"); }
    bool Key(int code) { return Send(QString("key %1").arg(code)); }
    bool KeyWithShift(int code)
    {
        return Send(QString("down %1").arg(ShiftKey)) && Key(code)
            && Send(QString("up %1").arg(ShiftKey));
    }
};

bool Gsettings(const QString &key, const QString &value)
{
    return QProcess::execute("gsettings", {"set", "org.gnome.desktop.interface", key, value}) == 0;
}

// GNOME Shell turns its animations off where it draws in software, as here, whatever the setting
// says, and its portal tells programs so. Undone for a test of the setting, through the test
// extension's unsafe mode; done again after.
bool ShellAllowsAnimations(bool allowed)
{
    QDBusInterface shell("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell");
    const QDBusMessage reply
        = shell.call("Eval",
                     QStringLiteral("imports.gi.St.Settings.get().%1_animations(); true")
                         .arg(allowed ? "uninhibit" : "inhibit"));
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}
} // namespace

// GNOME: its settings changed with gsettings as its own settings do; its animations setting, and
// the banner's menu by the session's pointer and keys and its action through AT-SPI.
class TestDesktopSessionGnome : public TestDesktopSession
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bannerFollowsEnableAnimations();
    void stopAndPlayByMenuKeysAndAccessibility();

protected:
    bool SetDark(bool dark) override
    {
        return Gsettings("color-scheme", dark ? "prefer-dark" : "default");
    }
    QImage Screen() override;

private:
    // What the screen shows of the banner.
    QImage BannerShown();
    bool Resting()
    {
        return !FormPart<QTimer>(*Form, "t")->isActive() && BannerShown() == RowsOfFirstStep;
    }
    // Opens the banner's menu by the keys given (the right button without), chooses its entry.
    bool ChooseFromMenu(TInput &input, int key, bool shift = false);

    const QImage RowsOfFirstStep
        = LoadBannerPicture().copy(0, BannerOffset(1), BannerViewRows, BannerViewRows);
};

// The shell's animations follow the setting; the user has made no choice yet.
void TestDesktopSessionGnome::init()
{
    QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME", QDir::home().filePath(".config")))
                      .filePath("huevane/huevane.conf"));
    QVERIFY(ShellAllowsAnimations(true));
}

void TestDesktopSessionGnome::cleanup()
{
    TestDesktopSession::cleanup();
    Gsettings("enable-animations", "false");
    ShellAllowsAnimations(false);
}

QImage TestDesktopSessionGnome::Screen()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("screen.png");
    QDBusInterface shell("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                         "org.gnome.Shell.Screenshot");
    const QSize size = QGuiApplication::primaryScreen()->size();
    const QDBusMessage reply
        = shell.call("ScreenshotArea", 0, 0, size.width(), size.height(), false, file);
    return reply.type() == QDBusMessage::ReplyMessage
        ? QImage(file).convertToFormat(QImage::Format_RGB32)
        : QImage();
}

QImage TestDesktopSessionGnome::BannerShown()
{
    const QImage screen = Screen();
    const QPoint origin = WindowOrigin(screen, *Form);
    return origin.isNull()
        ? QImage()
        : screen.copy(QRect(origin + FORM_CONTROL(Form, p)->pos(), FORM_CONTROL(Form, p)->size()));
}

bool TestDesktopSessionGnome::ChooseFromMenu(TInput &input, int key, bool shift)
{
    // The menu runs its own event loop: the keys that choose go from there, once the shell shows
    // the menu and has given it the keyboard (keys sent earlier reach the window below).
    bool chosen = false;
    TMenuAnswer answer([&](QMenu &menu) {
        chosen = QTest::qWaitForWindowExposed(&menu) && QTest::qWaitFor([&] {
                     return QGuiApplication::focusWindow() == menu.windowHandle();
                 })
            && input.Key(DownKey) && input.Key(ReturnKey);
    });
    if (key) {
        FORM_CONTROL(Form, p)->setFocus(Qt::TabFocusReason);
        if (!(shift ? input.KeyWithShift(key) : input.Key(key)))
            return false;
    } else {
        const QPoint origin = WindowOrigin(Screen(), *Form);
        if (origin.isNull() || !input.MoveTo(origin + FORM_CONTROL(Form, p)->geometry().center())
            || !input.RightClick())
            return false;
    }
    const bool closed
        = QTest::qWaitFor([&] { return chosen && !QApplication::activePopupWidget(); }, 10000);
    FORM_CONTROL(Form, dr)->setFocus(
        Qt::TabFocusReason); // the banner shows its picture whole again
    return closed;
}

// Animations off: the banner rests on its first step; on, it moves; off again, it rests again.
void TestDesktopSessionGnome::bannerFollowsEnableAnimations()
{
    QVERIFY(Gsettings("enable-animations", "false"));
    QVERIFY(Start());
    QTRY_VERIFY_WITH_TIMEOUT(Resting(), 10000);
    QTest::qWait(500);
    QVERIFY(Resting());
    QCOMPARE(FORM_CONTROL(Form, p)->Tag, 1);

    QVERIFY(Gsettings("enable-animations", "true"));
    QTRY_VERIFY_WITH_TIMEOUT(
        FormPart<QTimer>(*Form, "t")->isActive() && BannerShown() != RowsOfFirstStep, 10000);
    QVERIFY(Gsettings("enable-animations", "false"));
    QTRY_VERIFY_WITH_TIMEOUT(Resting(), 10000);
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// With animations on: Stop by the right button's menu, Play by the menu key's, Stop by
// Shift+F10's, Play through AT-SPI; each choice kept in the settings file.
void TestDesktopSessionGnome::stopAndPlayByMenuKeysAndAccessibility()
{
    // Before the window: the input client's first click goes to the middle of the screen.
    TInput input;
    QVERIFY(input.Ready);
    QVERIFY(Gsettings("enable-animations", "true"));
    QVERIFY(Start());
    QTRY_VERIFY(FormPart<QTimer>(*Form, "t")->isActive());

    QVERIFY(ChooseFromMenu(input, 0));
    QTRY_VERIFY_WITH_TIMEOUT(Resting(), 10000);
    QCOMPARE(LoadBannerChoice(), TBannerChoice::Stop);

    QVERIFY(ChooseFromMenu(input, MenuKey));
    QVERIFY(FormPart<QTimer>(*Form, "t")->isActive());
    QCOMPARE(LoadBannerChoice(), TBannerChoice::Play);

    QVERIFY(ChooseFromMenu(input, F10Key, true));
    QTRY_VERIFY_WITH_TIMEOUT(Resting(), 10000);
    QCOMPARE(LoadBannerChoice(), TBannerChoice::Stop);

    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedChannels);
    reader.start("/usr/bin/python3",
                 {HUEVANE_BANNER_ACTION, QCoreApplication::applicationName(), "Play animation"});
    QVERIFY(QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 60000));
    QCOMPARE(reader.exitCode(), 0);
    QVERIFY(FormPart<QTimer>(*Form, "t")->isActive());
    QCOMPARE(LoadBannerChoice(), TBannerChoice::Play);
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// KWin: the color scheme written into kdeglobals, where KDE's portal reads it, and announced as
// Plasma's color settings announce it, whereupon the portal reads the file again.
class TestDesktopSessionKWin : public TestDesktopSession
{
    Q_OBJECT

protected:
    bool SetDark(bool dark) override;
    QImage Screen() override
    {
        const QList<QImage> stills = KWinStills({QGuiApplication::screenAt(QPoint(0, 0))});
        return stills.isEmpty() ? QImage() : stills.front().convertToFormat(QImage::Format_RGB32);
    }
};

bool TestDesktopSessionKWin::SetDark(bool dark)
{
    const QString path = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("kdeglobals");
    QFile current(path);
    QByteArray text;
    if (current.open(QIODevice::ReadOnly))
        text = current.readAll();
    current.close();
    // The session's own settings come first; a scheme's groups follow them.
    const qsizetype scheme = text.indexOf("\n[ColorEffects:");
    if (scheme >= 0)
        text.truncate(scheme + 1);
    if (dark) {
        QFile colors("/usr/share/color-schemes/BreezeDark.colors");
        if (!colors.open(QIODevice::ReadOnly))
            return false;
        text += colors.readAll();
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return false;
    QDBusMessage changed
        = QDBusMessage::createSignal("/KGlobalSettings", "org.kde.KGlobalSettings", "notifyChange");
    changed << 0 << 0; // the palette changed
    return QDBusConnection::sessionBus().send(changed);
}

int main(int argc, char *argv[])
{
    // Read and driven through AT-SPI by a helper, as a screen reader would.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    if (qEnvironmentVariable("HUEVANE_SESSION") == "kwin") {
        TestDesktopSessionKWin test;
        return QTest::qExec(&test, argc, argv);
    }
    TestDesktopSessionGnome test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopsession.moc"
