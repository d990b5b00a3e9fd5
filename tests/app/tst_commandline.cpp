#include "PatternWindow.h"
#include "XdoTool.h"
#include "ProgramRun.h"
#include "Screen.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

// The program started from a command line on a real X server, as a shortcut or a script starts
// it: its options, and --pick and --capture over windows that fill every monitor with a pattern
// telling each device pixel from every other (two monitors, the second at scale 2, where the
// test runs as CTest runs it).
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void options_data();
    void options();
    void firstLanguageSpokenWins_data();
    void firstLanguageSpokenWins();
    void pickPrintsTheCode_data();
    void pickPrintsTheCode();
    void escapeTakesNothing();
    void noWayToCapture();
    void captureStartsLive();

private:
    // A monitor's bounds in the X server's pixels, monitors from the left.
    static QRect Device(int monitor);
    static QRgb ShownAt(const QPoint &root);
    static bool MoveTo(const QPoint &root);

    std::vector<std::unique_ptr<TPatternWindow>> Fills;
};

namespace {
const QString MainWindowTitle = "^Huevane 2\\.3$";

// The environment of a program started where no display is, as from a text console or a
// service: no X11 display, no Wayland display, and no platform chosen for Qt.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

QList<QScreen *> ScreensFromTheLeft()
{
    QList<QScreen *> screens = QGuiApplication::screens();
    std::sort(screens.begin(), screens.end(), [](const QScreen *a, const QScreen *b) {
        return a->geometry().x() < b->geometry().x();
    });
    return screens;
}
} // namespace

QRect TestCommandLine::Device(int monitor)
{
    return DeviceGeometry(ScreensFromTheLeft().at(monitor));
}

QRgb TestCommandLine::ShownAt(const QPoint &root)
{
    QString reason;
    const QImage pixel = TQtScreen().GrabOrFail(QRect(root, QSize(1, 1)), reason);
    return pixel.isNull() ? 0 : pixel.pixel(0, 0);
}

bool TestCommandLine::MoveTo(const QPoint &root)
{
    return XdoMoveTo(root);
}

void TestCommandLine::initTestCase()
{
    QVERIFY(QFileInfo(qEnvironmentVariable("HUEVANE_PROGRAM")).isExecutable());
    const QList<QScreen *> screens = ScreensFromTheLeft();
    for (int monitor = 0; monitor < screens.size(); ++monitor) {
        auto &fill = Fills.emplace_back(
            std::make_unique<TPatternWindow>(screens[monitor], monitor, QPoint()));
        fill->show();
    }
}

// The pattern shows again where the last test's windows were.
void TestCommandLine::init()
{
    for (int monitor = 0; monitor < int(Fills.size()); ++monitor)
        for (const QPoint device : {QPoint(40, 30), Device(monitor).center() - Device(monitor).topLeft()})
            QTRY_COMPARE(ShownAt(Device(monitor).topLeft() + device), DeviceColor(monitor, device));
}

void TestCommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output"); // a pattern for the whole of standard output, simplified
    QTest::addColumn<QString>("error"); // the last line on standard error
    struct TCase
    {
        const char *Name;
        QStringList Arguments;
        int Status;
        QString Output;
        QString Error;
    };
    const TCase cases[] {
        {"--help",
         {"--help"},
         0,
         "Usage: .*--pick .*--format <format> .*hex, quoted, short, rgb, rgb-commas, hsl, oklch, "
         "name\\..*--capture .*",
         ""},
        {"--version",
         {"--version"},
         0,
         QString("Huevane %1").arg(HUEVANE_VERSION).replace('.', "\\."),
         ""},
        {"an unknown option", {"--bogus"}, 2, "", "Huevane: Unknown option 'bogus'."},
        {"a bad format", {"--pick", "--format", "rgba"}, 2, "", "Huevane: Unknown format 'rgba'."},
        {"a format in capitals",
         {"--pick", "--format=HEX"},
         2,
         "",
         "Huevane: Unknown format 'HEX'."},
        {"no format after --format",
         {"--pick", "--format"},
         2,
         "",
         "Huevane: Missing value after '--format'."},
        {"--format without --pick",
         {"--format", "hsl"},
         2,
         "",
         "Huevane: --format goes with --pick."},
        {"--pick with --capture",
         {"--pick", "--capture"},
         2,
         "",
         "Huevane: --pick and --capture exclude each other."},
        {"an argument",
         {"--pick", "colors.clr"},
         2,
         "",
         "Huevane: Unexpected argument 'colors.clr'."},
    };
    for (const TCase &row : cases) {
        for (const bool display : {true, false})
            QTest::addRow("%s%s", row.Name, display ? "" : ", no display")
                << row.Arguments << display << row.Status << row.Output << row.Error;
    }
    QTest::newRow("--pick, no display") << QStringList {"--pick"} << false << 3 << ""
                                        << "Cannot capture the screen: no display.";
}

// Answered at once, without a window, with a display or without any: what is asked for on
// standard output, a usage error with the usage on standard error, and a pick that cannot be.
void TestCommandLine::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    TProgramRun program(arguments,
                        display ? QProcessEnvironment::systemEnvironment() : WithoutDisplay());
    QVERIFY(program.Ended(10000));
    QCOMPARE(program.Status, status);
    QVERIFY2(QRegularExpression("\\A(?:" + output + ")\\z",
                                QRegularExpression::DotMatchesEverythingOption)
                 .match(QString::fromUtf8(program.Output).simplified())
                 .hasMatch(),
             program.Output.constData());
    const QStringList errors = QString::fromUtf8(program.Errors).split('\n', Qt::SkipEmptyParts);
    if (status == 0)
        QCOMPARE(errors, QStringList());
    else
        QVERIFY2(errors.contains(error), qPrintable(errors.join('\n')));
    QCOMPARE(program.Errors.contains("Usage: ") && program.Errors.contains("--pick"), status == 2);
}

void TestCommandLine::firstLanguageSpokenWins_data()
{
    QTest::addColumn<QString>("languages"); // LANGUAGE, the user's languages in order
    QTest::addColumn<QString>("sameAs"); // the one language the help then reads in
    QTest::addColumn<QString>("otherThan"); // a language it must not read in
    QTest::newRow("English before German") << "en:de"
                                           << "en"
                                           << "de";
    QTest::newRow("French before German") << "fr:de"
                                          << "fr"
                                          << "de";
    // Qt has its own texts in Japanese: they follow the program's language, German.
    QTest::newRow("German after a language without a translation") << "ja:de"
                                                                   << "de"
                                                                   << "en";
}

// The help in the first of the user's languages that the program speaks, English included, Qt's
// own texts in it (the usage lines, the help of --help) as well.
void TestCommandLine::firstLanguageSpokenWins()
{
    QFETCH(QString, languages);
    QFETCH(QString, sameAs);
    QFETCH(QString, otherThan);
    const auto help = [](const QString &language) {
        QProcessEnvironment environment = WithoutDisplay();
        environment.insert("LANGUAGE", language);
        TProgramRun program({"--help"}, environment);
        return program.Ended(10000) && program.Status == 0 ? program.Output : QByteArray();
    };
    const QByteArray shown = help(languages);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown, help(sameAs));
    QVERIFY(shown != help(otherThan));
}

void TestCommandLine::pickPrintsTheCode_data()
{
    QTest::addColumn<QString>("format"); // empty: none given
    QTest::addColumn<int>("monitor");
    QTest::addColumn<QPoint>("device"); // where the pointer goes
    QTest::addColumn<QStringList>("keys"); // pressed there; none: a click
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("locale"); // LC_ALL; none: as the test runs
    // The pattern's colors: #FF8000 at (255, 128) and darkorange at (255, 140) on the first
    // monitor; #FF8888 at (511, 136) and #2CC888 at (300, 200) on the second, at scale 2.
    const QPoint orange(255, 128);
    QTest::newRow("no format") << "" << 0 << orange << QStringList() << "#FF8000" << QString();
    QTest::newRow("hex") << "hex" << 0 << orange << QStringList() << "#FF8000" << QString();
    QTest::newRow("quoted") << "quoted" << 0 << orange << QStringList() << "=\"#FF8000\""
                            << QString();
    QTest::newRow("short, odd pixel at scale 2")
        << "short" << 1 << QPoint(511, 136) << QStringList() << "#F88" << QString();
    QTest::newRow("short of a color without one")
        << "short" << 0 << orange << QStringList() << "#FF8000" << QString();
    QTest::newRow("rgb, scale 2") << "rgb" << 1 << QPoint(300, 200) << QStringList()
                                  << "rgb(44 200 136)" << QString();
    QTest::newRow("rgb-commas") << "rgb-commas" << 0 << orange << QStringList()
                                << "rgb(255, 128, 0)" << QString();
    QTest::newRow("hsl") << "hsl" << 0 << orange << QStringList() << "hsl(30 100% 50%)"
                         << QString();
    QTest::newRow("oklch") << "oklch" << 0 << orange << QStringList() << "oklch(0.732 0.186 52.98)"
                           << QString();
    QTest::newRow("name") << "name" << 0 << QPoint(255, 140) << QStringList() << "darkorange"
                          << QString();
    QTest::newRow("name of a color without one")
        << "name" << 0 << orange << QStringList() << "#FF8000" << QString();
    QTest::newRow("keys and Return, scale 2")
        << "" << 1 << QPoint(299, 199) << QStringList {"Right", "Down", "Return"} << "#2CC888"
        << QString();
    QTest::newRow("Space") << "" << 0 << orange << QStringList {"space"} << "#FF8000" << QString();
    // Codes for scripts, the same whatever the locale says of numbers.
    QTest::newRow("oklch in a German locale")
        << "oklch" << 0 << orange << QStringList() << "oklch(0.732 0.186 52.98)"
        << "de_DE.UTF-8";
}

// The exact device pixel under the pointer, or where the keys took the pick point, on standard
// output alone; the capture windows on every monitor, and no main window.
void TestCommandLine::pickPrintsTheCode()
{
    QFETCH(QString, format);
    QFETCH(int, monitor);
    QFETCH(QPoint, device);
    QFETCH(QStringList, keys);
    QFETCH(QString, output);
    QFETCH(QString, locale);
    QStringList arguments {"--pick"};
    if (!format.isEmpty())
        arguments << "--format" << format;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!locale.isEmpty())
        environment.insert("LC_ALL", locale);
    TProgramRun program(arguments, environment);
    QVERIFY2(program.CaptureShown(), program.Errors.constData());
    QCOMPARE(program.WayTaken(), "the X11 screen");
    QCOMPARE(program.Errors.count("the capture windows are shown"), 1);
    QVERIFY(!XdoTool({"search", "--name", MainWindowTitle})); // no main window
    const QPoint root = Device(monitor).topLeft() + device;
    QVERIFY(MoveTo(root + QPoint(1, 1)) && MoveTo(root));
    QVERIFY2(program.PointerCame(), program.Errors.constData());
    if (!keys.isEmpty())
        QVERIFY2(program.KeysCame(ScreensFromTheLeft().at(monitor)->name()),
                 program.Errors.constData());
    QVERIFY(XdoTool(keys.isEmpty() ? QStringList {"click", "1"} : QStringList {"key"} + keys));
    QVERIFY(program.Ended());
    QCOMPARE(program.Status, 0);
    QCOMPARE(QString::fromUtf8(program.Output), output + '\n');
}

void TestCommandLine::escapeTakesNothing()
{
    TProgramRun program({"--pick"});
    QVERIFY(program.CaptureShown());
    QVERIFY(MoveTo(Device(1).topLeft() + QPoint(100, 100)));
    QVERIFY(program.PointerCame() && program.KeysCame(ScreensFromTheLeft().at(1)->name()));
    QVERIFY(XdoTool({"key", "Escape"}));
    QVERIFY(program.Ended());
    QCOMPARE(program.Status, 1);
    QCOMPARE(program.Output, QByteArray());
}

// Where the program would read the screen over stills, on a desktop that offers none of the ways
// (here an X server posing as Wayland, on a session bus of the test's own without the portal).
void TestCommandLine::noWayToCapture()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WAYLAND_DISPLAY", "huevane-test-none");
    TProgramRun program({"--pick"}, environment);
    QVERIFY(program.Ended());
    QCOMPARE(program.Status, 3);
    QCOMPARE(program.Output, QByteArray());
    const QList<QByteArray> lines = program.Errors.trimmed().split('\n');
    QCOMPARE(lines.last(), "Cannot capture the screen: The name org.freedesktop.portal.Desktop "
                           "was not provided by any .service files.");
}

// The window comes with its live copy of the screen around the pointer already running: the
// pointer's pixel and the one below it show in the window, at zoom 1.
void TestCommandLine::captureStartsLive()
{
    QTemporaryDir state;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_STATE_HOME", state.path());
    const QPoint pointer = Device(0).topLeft() + QPoint(900, 600); // right of and below the window
    QVERIFY(MoveTo(pointer));
    TProgramRun program({"--capture"}, environment);
    const auto window = [] {
        QProcess search;
        search.start("xdotool", {"search", "--onlyvisible", "--name", MainWindowTitle});
        search.waitForFinished(5000);
        return search.readAllStandardOutput().trimmed();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!window().isEmpty(), 30000);
    const QRgb at = DeviceColor(0, QPoint(900, 600));
    const QRgb below = DeviceColor(0, QPoint(900, 601));
    const auto magnified = [&] {
        QString reason;
        const QImage screen = TQtScreen().GrabOrFail(Device(0), reason);
        for (int y = 0; y + 1 < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) == at && screen.pixel(x, y + 1) == below
                    && QPoint(x, y) != QPoint(900, 600))
                    return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(magnified(), 10000);
    program.Terminate();
    QVERIFY(program.Ended());
    QCOMPARE(program.Status, 0);
    QCOMPARE(QDir(state.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TestCommandLine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"
