#include "BannerChoice.h"
#include "BannerOffsets.h"
#include "BannerPanel.h"
#include "FormTest.h"
#include "ScopedEnvironment.h"
#include "WindowAnswer.h"

#include <QAccessibleActionInterface>
#include <QDesktopServices>

// The banner in the window: its timer, the step counter in the box's Tag, the rows shown, the
// link opened by a click, the Stop and Play of its menu kept in the settings file.
namespace {
QString SettingsFile()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("huevane/huevane.conf");
}

QImage Shown(QWidget *box)
{
    return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage RowsOfStep(int step)
{
    return QImage(QStringLiteral(":/HEHE"))
        .convertToFormat(QImage::Format_RGB32)
        .copy(0, BannerOffset(step), 150, 150);
}
} // namespace

class TestBannerHandlers : public TFormTest
{
    Q_OBJECT

public slots:
    void recordUrl(const QUrl &url) { Opened << url; }

private slots:
    // Every test starts without a choice of the user's.
    void init()
    {
        QFile::remove(SettingsFile());
        TFormTest::init();
    }
    void boxShowsTheRowsOfTheStep();
    void clickOpensTheLinkOnce_data();
    void clickOpensTheLinkOnce();
    void restsWhileTheWindowIsNotExposed();
    void stopAndPlayFromTheMenu_data();
    void stopAndPlayFromTheMenu();
    void stopAndPlayAsAccessibleActions();
    void stoppedStaysStoppedInTheNextRun();
    void settingsFileFollowsTheXdgRule_data();
    void settingsFileFollowsTheXdgRule();
    void focusedBannerShowsItsFocus();

private:
    // Opens the banner's menu the way given and chooses its one entry; the entries it offered.
    QStringList ChooseFromMenu(const QString &way);

    QList<QUrl> Opened;
};

void TestBannerHandlers::boxShowsTheRowsOfTheStep()
{
    FormPart<QTimer>(*Form, "t")->stop();
    const QImage picture = QImage(QStringLiteral(":/HEHE")).convertToFormat(QImage::Format_RGB32);
    for (int step : {1, 27, 343}) {
        FORM_CONTROL(Form, p)->Tag = step - 1;
        Form->Banner().tTimer2(FormPart<QTimer>(*Form, "t"));
        const QImage shown
            = FORM_CONTROL(Form, p)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int row = BannerOffset(step);
        QCOMPARE(shown.size(), QSize(150, 150));
        QCOMPARE(shown, picture.copy(0, row, 150, 150));
    }
}

void TestBannerHandlers::clickOpensTheLinkOnce_data()
{
    QTest::addColumn<int>("key"); // none: a click
    QTest::newRow("click") << 0;
    QTest::newRow("Return on the focused banner") << int(Qt::Key_Return);
    QTest::newRow("Space on the focused banner") << int(Qt::Key_Space);
}

// A click leaves the keyboard focus where it was: only Tab reaches the banner.
void TestBannerHandlers::clickOpensTheLinkOnce()
{
    QFETCH(int, key);
    const QUrl link(QStringLiteral(HUEVANE_BANNER_LINK));
    QDesktopServices::setUrlHandler(link.scheme(), this, "recordUrl");
    const auto unset = qScopeGuard([&] { QDesktopServices::unsetUrlHandler(link.scheme()); });
    Opened.clear();
    if (key) {
        FORM_CONTROL(Form, p)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(FORM_CONTROL(Form, p), Qt::Key(key));
    } else {
        QTest::mouseClick(FORM_CONTROL(Form, p), Qt::LeftButton, {}, QPoint(75, 75));
        QCOMPARE(QApplication::focusWidget(), FORM_CONTROL(Form, dr));
    }
    QCOMPARE(Opened, QList<QUrl> {link});
}

// Nobody sees the banner of a window that is not exposed: its timer rests and the banner goes on
// from the same step once the window is exposed again. A timer stopped on purpose stays stopped.
void TestBannerHandlers::restsWhileTheWindowIsNotExposed()
{
    QTRY_VERIFY(FORM_CONTROL(Form, p)->Tag > 0);
    Form->hide();
    QTRY_VERIFY(!FormPart<QTimer>(*Form, "t")->isActive());
    const int step = FORM_CONTROL(Form, p)->Tag;
    QTest::qWait(50);
    QCOMPARE(FORM_CONTROL(Form, p)->Tag, step);

    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form));
    QVERIFY(FormPart<QTimer>(*Form, "t")->isActive());
    QTRY_VERIFY(FORM_CONTROL(Form, p)->Tag != step);

    FormPart<QTimer>(*Form, "t")->stop();
    Form->hide();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form));
    QVERIFY(!FormPart<QTimer>(*Form, "t")->isActive());
}

QStringList TestBannerHandlers::ChooseFromMenu(const QString &way)
{
    QStringList entries;
    TMenuAnswer answer([&](QMenu &menu) {
        entries = EntriesOf(menu);
        Choose(menu, entries.value(0));
    });
    QWindow *window = Form->windowHandle();
    if (way == "right click") {
        const QPoint middle
            = window->mapFromGlobal(FORM_CONTROL(Form, p)->mapToGlobal(QPoint(75, 75)));
        QTest::mouseClick(window, Qt::RightButton, {}, middle);
        return entries;
    }
    FORM_CONTROL(Form, p)->setFocus(Qt::TabFocusReason);
    if (way == "menu key") {
        // What the platform makes of the menu key: a context menu event for the focused control.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, {}, {});
        QCoreApplication::sendEvent(window, &key);
    } else {
        QTest::keyClick(FORM_CONTROL(Form, p), Qt::Key_F10, Qt::ShiftModifier);
    }
    return entries;
}

void TestBannerHandlers::stopAndPlayFromTheMenu_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("right click") << "right click";
    QTest::newRow("menu key") << "menu key";
    QTest::newRow("Shift+F10") << "Shift+F10";
}

// Stop: the banner rests on its first step, its timer stopped and nothing repainted; Play: it
// moves on from there. Each choice is written to the settings file at once.
void TestBannerHandlers::stopAndPlayFromTheMenu()
{
    QFETCH(QString, way);
    QTRY_VERIFY(FORM_CONTROL(Form, p)->Tag > 1);
    QCOMPARE(ChooseFromMenu(way), QStringList {"Stop animation"});
    QVERIFY(!FormPart<QTimer>(*Form, "t")->isActive());
    QCOMPARE(FORM_CONTROL(Form, p)->Tag, 1);
    QCOMPARE(LoadBannerChoice(), TBannerChoice::Stop);
    QVERIFY(QFile(SettingsFile()).exists());
    FORM_CONTROL(Form, p)->clearFocus();
    QTRY_COMPARE(Shown(FORM_CONTROL(Form, p)), RowsOfStep(1));

    QCOMPARE(ChooseFromMenu(way), QStringList {"Play animation"});
    QVERIFY(FormPart<QTimer>(*Form, "t")->isActive());
    QCOMPARE(LoadBannerChoice(), TBannerChoice::Play);
    QTRY_VERIFY(FORM_CONTROL(Form, p)->Tag > 5);
    QVERIFY(Fixture->Errors.Texts.isEmpty());
}

// Beside Press, the banner offers the menu's entry as an action of its own.
void TestBannerHandlers::stopAndPlayAsAccessibleActions()
{
    QAccessibleInterface *banner = QAccessible::queryAccessibleInterface(FORM_CONTROL(Form, p));
    QVERIFY(banner && banner->actionInterface());
    QAccessibleActionInterface *actions = banner->actionInterface();
    QCOMPARE(actions->actionNames(), (QStringList {"Press", "Stop animation"}));
    actions->doAction("Stop animation");
    QVERIFY(!FormPart<QTimer>(*Form, "t")->isActive());
    QCOMPARE(FORM_CONTROL(Form, p)->Tag, 1);
    QCOMPARE(actions->actionNames(), (QStringList {"Press", "Play animation"}));
    actions->doAction("Play animation");
    QVERIFY(FormPart<QTimer>(*Form, "t")->isActive());
    QCOMPARE(actions->actionNames(), (QStringList {"Press", "Stop animation"}));
}

// A new window, as in the next run, starts on the first step with its timer stopped.
void TestBannerHandlers::stoppedStaysStoppedInTheNextRun()
{
    Form->BannerMotionAction()->trigger();
    cleanup();
    TfrmColors next;
    QVERIFY(!FormPart<QTimer>(next, "t")->isActive());
    QCOMPARE(FORM_CONTROL(&next, p)->Tag, 1);
    QCOMPARE(next.BannerMotionAction()->text(), QStringLiteral("Play animation"));
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QTest::qWait(50);
    QVERIFY(!FormPart<QTimer>(next, "t")->isActive());
    QCOMPARE(FORM_CONTROL(&next, p)->Tag, 1);
}

void TestBannerHandlers::settingsFileFollowsTheXdgRule_data()
{
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QString>("file");
    QTest::newRow("XDG_CONFIG_HOME set")
        << QByteArray("%1/config") << "config/huevane/huevane.conf";
    QTest::newRow("unset") << QByteArray() << "home/.config/huevane/huevane.conf";
    QTest::newRow("relative, ignored")
        << QByteArray("config") << "home/.config/huevane/huevane.conf";
}

// The choice is written as a line of text under [Banner], in $XDG_CONFIG_HOME/huevane, or under
// ~/.config where that is unset, empty or relative, and read back from there.
void TestBannerHandlers::settingsFileFollowsTheXdgRule()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, file);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto back = qScopeGuard([working = QDir::currentPath()] { QDir::setCurrent(working); });
    QVERIFY(QDir::setCurrent(folder.path())); // where a relative folder would lead
    const TScopedEnvironment home("HOME", QFile::encodeName(folder.filePath("home")));
    const TScopedEnvironment config(
        "XDG_CONFIG_HOME",
        configHome.isNull() ? configHome
                            : configHome.replace("%1", QFile::encodeName(folder.path())));
    SaveBannerChoice(TBannerChoice::Stop);
    QFile written(folder.filePath(file));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("[Banner]\nAnimation=stop\n"));
    QCOMPARE(LoadBannerChoice(), TBannerChoice::Stop);
    if (!file.startsWith("config/"))
        QVERIFY(!QFile::exists(folder.filePath("config/huevane/huevane.conf")));
}

// Every other pixel of the outermost ring inverted while the banner has the focus; the picture
// whole again once it goes.
void TestBannerHandlers::focusedBannerShowsItsFocus()
{
    Form->BannerMotionAction()->trigger();
    const QImage rows = RowsOfStep(1);
    FORM_CONTROL(Form, p)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(Shown(FORM_CONTROL(Form, p)).pixel(0, 0), rows.pixel(0, 0) ^ 0x00FFFFFF);
    const QImage focused = Shown(FORM_CONTROL(Form, p));
    QCOMPARE(focused.pixel(1, 0), rows.pixel(1, 0));
    QCOMPARE(focused.pixel(149, 149), rows.pixel(149, 149) ^ 0x00FFFFFF);
    QCOMPARE(focused.copy(1, 1, 148, 148), rows.copy(1, 1, 148, 148));
    FORM_CONTROL(Form, dr)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(Shown(FORM_CONTROL(Form, p)), rows);
}

QTEST_MAIN(TestBannerHandlers)
#include "tst_bannerhandlers.moc"
