/*
 * Plays the desktop portal's Screenshot interface for tests, with no user or dialog involved.
 * TScreenshotAdaptor takes the D-Bus calls and hands both methods to TStandInPortal::Answer,
 * which, unless told to fail, returns a request handle and sends the outcome later as a Response
 * signal on that handle's path. Folder has to name a writable directory before a screenshot is
 * given, since the image files go there.
 */
#pragma once

#include "Monitors.h"

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QTimer>
#include <QUrl>

// Given answers with the results a test sets, whatever they hold.
enum class TAnswer { Give, Refuse, Cancel, Fail, Never, Given };

// The portal's two interfaces on one object, answering as told.
class TStandInPortal : public QObject
{
public:
    TAnswer ScreenshotAnswer = TAnswer::Give;
    TAnswer PickColorAnswer = TAnswer::Give;
    QVariantMap ScreenshotResults, PickColorResults; // for TAnswer::Given
    QColor Picked = QColor(0x33, 0x66, 0xCC);
    QString Folder;
    QStringList Written; // the files given
    int ScreenshotCalls = 0;
    int PickColorCalls = 0;

    QDBusConnection Bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stand-in");

    QDBusObjectPath Answer(const QString &method, const QVariantMap &options,
                           const QDBusMessage &call)
    {
        // The request path comes from the caller's unique name and its token, so the caller can
        // work it out beforehand: ":1.42" with token "t" ends in "request/1_42/t".
        QString sender = call.service().mid(1).replace('.', '_');
        const QString handle = "/org/freedesktop/portal/desktop/request/" + sender + '/'
            + options.value("handle_token").toString();
        const TAnswer answer = method == "Screenshot" ? ScreenshotAnswer : PickColorAnswer;
        ++(method == "PickColor" ? PickColorCalls : ScreenshotCalls);
        // Fail rejects the call itself, so neither handle nor signal follows; Refuse and Cancel
        // accept it and report through the signal.
        if (answer == TAnswer::Fail) {
            call.setDelayedReply(true);
            Bus.send(call.createErrorReply("org.freedesktop.DBus.Error.AccessDenied",
                                           "the stand-in portal says no"));
            return {};
        }
        // In the portal's response codes 0 is success, 1 cancelled by the user and 2 ended some
        // other way, which Refuse keeps.
        uint response = answer == TAnswer::Cancel ? 1 : 2;
        QVariantMap results;
        if (answer == TAnswer::Given) {
            results = method == "Screenshot" ? ScreenshotResults : PickColorResults;
            response = 0;
        } else if (answer == TAnswer::Give && method == "Screenshot") {
            const QString path = Folder + QString("/Screenshot %1.png").arg(Written.size());
            QFile::copy(DesktopFile(), path);
            Written.append(path);
            results.insert("uri", QUrl::fromLocalFile(path).toString());
            response = 0;
        } else if (answer == TAnswer::Give) {
            // A structure of three doubles from 0 to 1: the default Picked gives about 0.2, 0.4
            // and 0.8, as 0x33 is 51 and 51 / 255 is 0.2.
            QDBusArgument color;
            color.beginStructure();
            color << Picked.redF() << Picked.greenF() << Picked.blueF();
            color.endStructure();
            results.insert("color", QVariant::fromValue(color));
            response = 0;
        }
        // The delay lets the reply with the handle go out before the signal. With this as its
        // context, the timer's call is dropped if the portal is destroyed first.
        if (answer != TAnswer::Never)
            QTimer::singleShot(50, this, [this, handle, response, results] {
                QDBusMessage signal = QDBusMessage::createSignal(
                    handle, "org.freedesktop.portal.Request", "Response");
                signal << response << results;
                Bus.send(signal);
            });
        return QDBusObjectPath(handle);
    }

    // Every screenshot given is a copy of this one, which stays as another file beside them;
    // made when first asked for, as a test of a large desktop asks for none.
    QString DesktopFile() const
    {
        const QString path = Folder + "/desktop.png";
        if (!QFile::exists(path))
            DesktopImage().save(path);
        return path;
    }
};

class TScreenshotAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    // The portal as parent owns the adaptor and makes the static_casts below valid.
    explicit TScreenshotAdaptor(TStandInPortal *portal) : QDBusAbstractAdaptor(portal) {}

public slots:
    QDBusObjectPath Screenshot(const QString &, const QVariantMap &options,
                               const QDBusMessage &call)
    {
        return static_cast<TStandInPortal *>(parent())->Answer("Screenshot", options, call);
    }
    QDBusObjectPath PickColor(const QString &, const QVariantMap &options,
                              const QDBusMessage &call)
    {
        return static_cast<TStandInPortal *>(parent())->Answer("PickColor", options, call);
    }
};
