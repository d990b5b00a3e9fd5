/*
 * Plays KWin's screenshot service on the session bus, so that a test can take a capture client
 * through success and chosen failures. TKWinOnBus puts the adaptor on the bus; a CaptureScreen
 * call is recorded, then answered as the Answer field says at that moment, so Answer must be set
 * before the call it is meant for. The image's measures go back in the reply, while its pixels go
 * through the caller's pipe from a writer thread, which the adaptor joins when it is destroyed.
 */
#pragma once

#include "MonitorPart.h"
#include "Monitors.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>

#include <csignal>
#include <thread>
#include <vector>
#include <unistd.h>

// Refuse sends a D-Bus error and Never sends nothing; OtherTypes and FewerBytes reply with
// success, but with a signed width or with pixel data one byte short of stride times height.
enum class TKWinAnswer { Give, Refuse, OtherTypes, FewerBytes, Never };

// KWin's screenshot interface: each screen's part of DesktopImage() in its device pixels, written
// to the pipe from a thread of its own after the reply, as KWin does, or answers as told.
class TStandInKWin : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KWin.ScreenShot2")

public:
    explicit TStandInKWin(QObject *object) : QDBusAbstractAdaptor(object)
    {
        // A reader that gives up closes the pipe under the writer, which must live on, as KWin.
        std::signal(SIGPIPE, SIG_IGN);
    }
    ~TStandInKWin() override
    {
        // Destroying a joinable std::thread would end the process. The join waits until the pipe's
        // reader has taken the bytes or closed its end.
        for (std::thread &writer : Writers)
            writer.join();
    }

    TKWinAnswer Answer = TKWinAnswer::Give;
    QStringList Names; // asked for
    QList<QVariantMap> Options;
    std::vector<std::thread> Writers;

public slots:
    QVariantMap CaptureScreen(const QString &name, const QVariantMap &options,
                              const QDBusUnixFileDescriptor &pipe, const QDBusMessage &call)
    {
        Names.append(name);
        Options.append(options);
        // Replies are sent by hand below, so the empty maps returned never reach the caller; with
        // Never the call stays pending.
        call.setDelayedReply(true);
        if (Answer == TKWinAnswer::Never)
            return {};
        if (Answer == TKWinAnswer::Refuse) {
            Bus().send(call.createErrorReply("org.kde.KWin.ScreenShot2.Error.NoAuthorized",
                                             "The process is not authorized to take a screenshot"));
            return {};
        }
        const auto screens = QGuiApplication::screens();
        const auto screen = std::find_if(screens.begin(), screens.end(),
                                         [&](QScreen *each) { return each->name() == name; });
        QRect desktop;
        for (const TMonitor &monitor : Monitors())
            desktop |= monitor.Logical;
        QImage image = screen == screens.end()
            ? QImage()
            : MonitorPart(DesktopImage(), desktop, (*screen)->geometry(),
                          (*screen)->devicePixelRatio())
                  .convertToFormat(QImage::Format_ARGB32);
        QVariantMap reply {{"type", "raw"},
                           {"format", uint(image.format())},
                           {"width", uint(image.width())},
                           {"height", uint(image.height())},
                           {"stride", uint(image.bytesPerLine())},
                           {"scale", (*screen)->devicePixelRatio()}};
        if (Answer == TKWinAnswer::OtherTypes)
            reply["width"] = image.width();
        Bus().send(call.createReply(QVariant(reply)));
        QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        if (Answer == TKWinAnswer::FewerBytes)
            bytes.chop(1);
        // The descriptor is duplicated before the slot returns, since pipe closes its own; bytes
        // is a deep copy that outlives image. Writing on the calling thread would block it once
        // the pipe is full.
        Writers.emplace_back([fd = dup(pipe.fileDescriptor()), bytes] {
            for (qsizetype at = 0; at < bytes.size();) {
                const ssize_t count = write(fd, bytes.constData() + at, size_t(bytes.size() - at));
                if (count <= 0)
                    break;
                at += count;
            }
            close(fd);
        });
        return {};
    }

    static QDBusConnection Bus()
    {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stand-in-kwin");
    }
};

// KWin on the bus, with the stand-in interface, for as long as it lives.
class TKWinOnBus
{
public:
    TKWinOnBus() : Interface(new TStandInKWin(&Object))
    {
        // The object goes first, so that it is already there when the name appears.
        Registered = TStandInKWin::Bus().registerObject("/org/kde/KWin/ScreenShot2", &Object)
            && TStandInKWin::Bus().registerService("org.kde.KWin");
    }
    ~TKWinOnBus()
    {
        TStandInKWin::Bus().unregisterService("org.kde.KWin");
        TStandInKWin::Bus().unregisterObject("/org/kde/KWin/ScreenShot2");
    }

    QObject Object;
    TStandInKWin *Interface;
    bool Registered = false;
};
