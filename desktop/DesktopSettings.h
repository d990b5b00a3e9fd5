#pragma once

#include <QObject>

class QDBusPendingCallWatcher;
class QDBusVariant;
class QVariant;

// What the desktop asks of every program's colors and motion, read from the desktop portal's
// settings: asked once when made, without waiting for the answer, then followed through the
// changes the portal announces. Until an answer comes, and with no portal at all, the desktop has
// no color preference and allows animations.
class TDesktopSettings : public QObject
{
    Q_OBJECT

public:
    // The portal's numbering of org.freedesktop.appearance color-scheme.
    enum class TColorScheme : uint { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

    explicit TDesktopSettings(QObject *parent = nullptr);

    TColorScheme ColorScheme() const { return FColorScheme; }
    // False where the desktop asks for no animations: GNOME's enable-animations off, or KDE's
    // animation speed at instant (a duration factor of 0).
    bool Animations() const { return FGnomeAnimations && FKdeAnimations; }

signals:
    void ColorSchemeChanged();
    void AnimationsChanged();

private slots:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void TakeAll(QDBusPendingCallWatcher *answer);
    void Take(const QString &group, const QString &key, const QVariant &value);

    TColorScheme FColorScheme = TColorScheme::NoPreference;
    bool FGnomeAnimations = true;
    bool FKdeAnimations = true;
};
