#include "SettingsPortal.h"
#include "DesktopSettings.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

// The desktop's settings as the portal gives them, from a stand-in portal on a session bus of the
// test's own.
namespace {
using TScheme = TDesktopSettings::TColorScheme;
const QString Appearance = QStringLiteral("org.freedesktop.appearance");
const QString Gnome = QStringLiteral("org.gnome.desktop.interface");
const QString Kde = QStringLiteral("org.kde.kdeglobals.KDE");

// A call to the portal on the program's connection comes back after the answer to every call made
// before it (from the portal, or from the bus where there is none), which is then taken on the
// next turn of the event loop.
void AnswersTaken()
{
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
        "org.freedesktop.DBus.Peer", "Ping"));
    QCoreApplication::processEvents();
}

// Once the portal has read, its answer to the read is taken.
bool Answered(const TSettingsPortal &portal)
{
    if (!QTest::qWaitFor([&] { return portal.Reads == 1; }))
        return false;
    AnswersTaken();
    return true;
}
} // namespace

Q_DECLARE_METATYPE(TScheme)

class TestDesktopSettings : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void noAnswerLeavesTheDefaults_data();
    void noAnswerLeavesTheDefaults();
    void followsAnnouncedChanges();
};

void TestDesktopSettings::answers_data()
{
    QTest::addColumn<TSettingsPortal::TGroups>("values");
    QTest::addColumn<TScheme>("scheme");
    QTest::addColumn<bool>("animations");
    const auto scheme = [](const QVariant &value) {
        return TSettingsPortal::TGroups {{Appearance, {{"color-scheme", value}}}};
    };
    QTest::newRow("nothing set") << TSettingsPortal::TGroups {} << TScheme::NoPreference << true;
    QTest::newRow("prefer dark") << scheme(1u) << TScheme::PreferDark << true;
    QTest::newRow("prefer light") << scheme(2u) << TScheme::PreferLight << true;
    QTest::newRow("no preference") << scheme(0u) << TScheme::NoPreference << true;
    QTest::newRow("a number beyond the three") << scheme(7u) << TScheme::NoPreference << true;
    QTest::newRow("a signed number") << scheme(1) << TScheme::PreferDark << true;
    QTest::newRow("text, not a number") << scheme("1") << TScheme::NoPreference << true;
    QTest::newRow("in a variant of its own")
        << scheme(QVariant::fromValue(QDBusVariant(1u))) << TScheme::PreferDark << true;
    QTest::newRow("GNOME: animations off")
        << TSettingsPortal::TGroups {{Gnome, {{"enable-animations", false}}}}
        << TScheme::NoPreference << false;
    QTest::newRow("GNOME: animations on")
        << TSettingsPortal::TGroups {{Gnome, {{"enable-animations", true}}}}
        << TScheme::NoPreference << true;
    QTest::newRow("GNOME: not a boolean")
        << TSettingsPortal::TGroups {{Gnome, {{"enable-animations", "false"}}}}
        << TScheme::NoPreference << true;
    for (const auto &[factor, animations] : std::initializer_list<std::pair<QVariant, bool>> {
             {"0", false}, {"1", true}, {"0.5", true}, {0.0, false}, {"instant", true}}) {
        QTest::addRow("KDE: duration factor %s", qPrintable(factor.toString()))
            << TSettingsPortal::TGroups {{Kde, {{"AnimationDurationFactor", factor}}}}
            << TScheme::NoPreference << animations;
    }
    QTest::newRow("two back-ends: the first one's scheme counts")
        << TSettingsPortal::TGroups {{Appearance, {{"color-scheme", 1u}}},
                                     {Appearance, {{"color-scheme", 2u}}}}
        << TScheme::PreferDark << true;
    QTest::newRow("both desktops, one says off")
        << TSettingsPortal::TGroups {{Gnome, {{"enable-animations", true}}},
                                     {Kde, {{"AnimationDurationFactor", "0"}}},
                                     {Appearance, {{"color-scheme", 2u}}}}
        << TScheme::PreferLight << false;
}

void TestDesktopSettings::answers()
{
    QFETCH(TSettingsPortal::TGroups, values);
    QFETCH(TScheme, scheme);
    QFETCH(bool, animations);
    TSettingsPortal portal;
    QVERIFY(portal.Registered);
    portal.Values = values;
    TDesktopSettings settings;
    QVERIFY(Answered(portal));
    QCOMPARE(settings.ColorScheme(), scheme);
    QCOMPARE(settings.Animations(), animations);
}

void TestDesktopSettings::noAnswerLeavesTheDefaults_data()
{
    QTest::addColumn<bool>("portal");
    QTest::addColumn<TSettingsPortal::TAnswer>("answer");
    QTest::newRow("no portal") << false << TSettingsPortal::TAnswer::Values;
    QTest::newRow("the portal fails") << true << TSettingsPortal::TAnswer::Error;
    QTest::newRow("the portal never answers") << true << TSettingsPortal::TAnswer::Never;
}

// Nothing waits for the portal: the settings are made at once, and keep the defaults until an
// answer comes, or for good without one.
void TestDesktopSettings::noAnswerLeavesTheDefaults()
{
    QFETCH(bool, portal);
    QFETCH(TSettingsPortal::TAnswer, answer);
    std::optional<TSettingsPortal> standIn;
    if (portal) {
        standIn.emplace();
        standIn->Answer = answer;
        standIn->Values = {{Appearance, {{"color-scheme", 1u}}}};
    }
    QElapsedTimer made;
    made.start();
    TDesktopSettings settings;
    QVERIFY2(made.elapsed() < 50, qPrintable(QString::number(made.elapsed())));
    QSignalSpy schemes(&settings, &TDesktopSettings::ColorSchemeChanged);
    if (standIn)
        QVERIFY(Answered(*standIn));
    else
        AnswersTaken();
    QCOMPARE(settings.ColorScheme(), TScheme::NoPreference);
    QVERIFY(settings.Animations());
    QCOMPARE(schemes.count(), 0);
    QCOMPARE(standIn ? standIn->Reads : 1, 1);
}

// Each announced change of a value is taken, and told once; a repeated value is not told again,
// and a change of another setting is not taken.
void TestDesktopSettings::followsAnnouncedChanges()
{
    TSettingsPortal portal;
    portal.Values = {{Appearance, {{"color-scheme", 1u}}}};
    TDesktopSettings settings;
    QVERIFY(Answered(portal));
    QCOMPARE(settings.ColorScheme(), TScheme::PreferDark);
    QSignalSpy schemes(&settings, &TDesktopSettings::ColorSchemeChanged);
    QSignalSpy animations(&settings, &TDesktopSettings::AnimationsChanged);

    portal.Change(Appearance, "color-scheme", 0u);
    QTRY_COMPARE(schemes.count(), 1);
    QCOMPARE(settings.ColorScheme(), TScheme::NoPreference);
    portal.Change(Gnome, "enable-animations", false);
    QTRY_COMPARE(animations.count(), 1);
    QVERIFY(!settings.Animations());
    portal.Change(Kde, "AnimationDurationFactor", "0"); // still off
    portal.Change(Gnome, "enable-animations", false);
    portal.Change(Appearance, "color-scheme", 0u);
    portal.Change(Appearance, "accent-color", 1u);
    portal.Change(Gnome, "enable-animations", true); // still off by KDE's word
    portal.Change(Kde, "AnimationDurationFactor", "1");
    QTRY_COMPARE(animations.count(), 2);
    QVERIFY(settings.Animations());
    // A last change, told in order after the others: every one before it has been taken.
    portal.Change(Appearance, "color-scheme", 1u);
    QTRY_COMPARE(schemes.count(), 2);
    QCOMPARE(animations.count(), 2);
    QCOMPARE(settings.ColorScheme(), TScheme::PreferDark);
}

QTEST_GUILESS_MAIN(TestDesktopSettings)
#include "tst_desktopsettings.moc"
