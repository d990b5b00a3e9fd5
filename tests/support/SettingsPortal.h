#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>

// A stand-in for the desktop portal's settings on the session bus, on a connection of its own:
// ReadAll answers with the groups set here, in their order, a group twice where it is given twice
// as by two back-ends (or with an error, or never); Change announces a new value as the portals do.
class TSettingsPortal : public QDBusVirtualObject
{
public:
    using TGroups = QList<std::pair<QString, QVariantMap>>;
    enum class TAnswer { Values, Error, Never };

    TGroups Values;
    TAnswer Answer = TAnswer::Values;
    int Reads = 0;

    TSettingsPortal()
    {
        Registered = Bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))
            && Bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), this);
    }

    ~TSettingsPortal() override
    {
        Bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        Bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    bool Registered = false;

    // value goes as the signal's variant; a QDBusVariant in it makes a variant in a variant.
    void Change(const QString &group, const QString &key, const QVariant &value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        Bus.send(signal);
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        if (message.interface() != u"org.freedesktop.portal.Settings"
            || message.member() != u"ReadAll")
            return false;
        ++Reads;
        if (Answer == TAnswer::Never) {
            message.setDelayedReply(true);
            return true;
        }
        if (Answer == TAnswer::Error) {
            Bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                              QStringLiteral("the stand-in portal fails")));
            return true;
        }
        const QStringList asked = message.arguments().value(0).toStringList();
        QDBusArgument groups;
        groups.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QVariantMap>());
        for (const auto &[group, values] : Values) {
            if (asked.contains(group)) {
                groups.beginMapEntry();
                groups << group << values;
                groups.endMapEntry();
            }
        }
        groups.endMap();
        Bus.send(message.createReply(QVariant::fromValue(groups)));
        return true;
    }

private:
    QDBusConnection Bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                        QStringLiteral("settings-portal"));
};
