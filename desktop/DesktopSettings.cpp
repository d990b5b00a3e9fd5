#include "DesktopSettings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QSet>

namespace {
constexpr auto PortalService = "org.freedesktop.portal.Desktop";
constexpr auto PortalPath = "/org/freedesktop/portal/desktop";
constexpr auto SettingsInterface = "org.freedesktop.portal.Settings";

constexpr auto Appearance = "org.freedesktop.appearance";
constexpr auto GnomeInterface = "org.gnome.desktop.interface";
constexpr auto KdeGlobals = "org.kde.kdeglobals.KDE";

// Some portals wrap a value in one variant more than the interface says.
QVariant Unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

bool IsInteger(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::ULongLong:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}
} // namespace

TDesktopSettings::TDesktopSettings(QObject *parent) : QObject(parent)
{
    // The slot's argument type is found by its name.
    qRegisterMetaType<QDBusVariant>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // From any sender: naming the portal's well-known name would cost a blocking call to the bus
    // to learn its owner.
    bus.connect(QString(), QString::fromLatin1(PortalPath), QString::fromLatin1(SettingsInterface),
                QStringLiteral("SettingChanged"), this,
                SLOT(SettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage readAll = QDBusMessage::createMethodCall(
        QString::fromLatin1(PortalService), QString::fromLatin1(PortalPath),
        QString::fromLatin1(SettingsInterface), QStringLiteral("ReadAll"));
    readAll << QStringList {QString::fromLatin1(Appearance), QString::fromLatin1(GnomeInterface),
                            QString::fromLatin1(KdeGlobals)};
    auto *answer = new QDBusPendingCallWatcher(bus.asyncCall(readAll), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, &TDesktopSettings::TakeAll);
}

// A desktop without the portal, or whose portal fails, leaves the defaults. The portal asks each of
// its back-ends in turn and lists their groups one after the other, a group twice where two
// back-ends give it; the first one counts, as it does when the portal is asked for one value.
void TDesktopSettings::TakeAll(QDBusPendingCallWatcher *answer)
{
    answer->deleteLater();
    const QDBusMessage reply = answer->reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != u"a{sa{sv}}")
        return;
    const auto groups = reply.arguments().constFirst().value<QDBusArgument>();
    QSet<QString> taken;
    groups.beginMap();
    while (!groups.atEnd()) {
        QString group;
        QVariantMap values;
        groups.beginMapEntry();
        groups >> group >> values;
        groups.endMapEntry();
        for (auto value = values.cbegin(); value != values.cend(); ++value) {
            const QString name = group + u'\n' + value.key();
            if (!taken.contains(name)) {
                taken.insert(name);
                Take(group, value.key(), value.value());
            }
        }
    }
    groups.endMap();
}

void TDesktopSettings::SettingChanged(const QString &group, const QString &key,
                                      const QDBusVariant &value)
{
    Take(group, key, value.variant());
}

// Values of another type than the desktops send are taken as no preference.
void TDesktopSettings::Take(const QString &group, const QString &key, const QVariant &wrapped)
{
    const QVariant value = Unwrapped(wrapped);
    if (group == QLatin1String(Appearance) && key == QLatin1String("color-scheme")) {
        const uint number = IsInteger(value) ? value.toUInt() : 0;
        const auto scheme = number <= uint(TColorScheme::PreferLight) ? TColorScheme(number)
                                                                      : TColorScheme::NoPreference;
        if (scheme != FColorScheme) {
            FColorScheme = scheme;
            emit ColorSchemeChanged();
        }
        return;
    }
    const bool before = Animations();
    if (group == QLatin1String(GnomeInterface) && key == QLatin1String("enable-animations")) {
        FGnomeAnimations = value.metaType().id() != QMetaType::Bool || value.toBool();
    } else if (group == QLatin1String(KdeGlobals)
               && key == QLatin1String("AnimationDurationFactor")) {
        // KDE's portal sends the configuration file's text, "0"; a number is read alike.
        bool isNumber = false;
        const double factor = value.toDouble(&isNumber);
        FKdeAnimations = !isNumber || factor > 0;
    }
    if (Animations() != before)
        emit AnimationsChanged();
}
