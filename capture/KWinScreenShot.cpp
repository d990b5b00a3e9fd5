#include "KWinScreenShot.h"

#include "KWinStill.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QDBusConnection Bus()
{
    return QDBusConnection::sessionBus();
}

QString SystemError(const char *what)
{
    return QStringLiteral("%1 failed (%2)")
        .arg(QLatin1String(what), QString::fromLocal8Bit(strerror(errno)));
}
} // namespace

// One screen's capture: the call, and the read end of the pipe its pixels come through.
struct TKWinScreenShot::TShot
{
    int Pipe = -1;
    QSocketNotifier *Notifier = nullptr;
    QDBusPendingCallWatcher *Call = nullptr;
    TKWinStill Pixels;
    bool Replied = false;
    bool Ended = false;
    QImage Still;

    ~TShot()
    {
        // Either may be the sender of the signal being handled, and either may have a signal
        // for this shot waiting.
        if (Notifier)
            Notifier->setEnabled(false); // before its socket closes
        for (QObject *object : {static_cast<QObject *>(Notifier), static_cast<QObject *>(Call)}) {
            if (object) {
                object->disconnect();
                object->deleteLater();
            }
        }
        if (Pipe >= 0)
            close(Pipe);
    }
};

TKWinScreenShot::TKWinScreenShot(QObject *parent) : QObject(parent), FTimer(new QTimer(this))
{
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] {
        Fail(QStringLiteral("KWin did not answer within %1 s")
                 .arg(std::chrono::duration<double>(Timeout).count()));
    });
}

TKWinScreenShot::~TKWinScreenShot()
{
    Cancel();
}

bool TKWinScreenShot::Pending() const
{
    return static_cast<bool>(FFailed);
}

void TKWinScreenShot::CaptureScreens(const QStringList &names, TDone done, TFailed failed)
{
    Cancel();
    FDone = std::move(done);
    FFailed = std::move(failed);
    FTimer->start(Timeout);
    QString failure;
    if (names.isEmpty())
        failure = QStringLiteral("there is no screen");
    else if (!Bus().isConnected())
        failure = QStringLiteral("there is no session bus");
    for (const QString &name : names) {
        if (!failure.isEmpty())
            break;
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            failure = SystemError("pipe2");
            break;
        }
        fcntl(ends[0], F_SETFL, O_NONBLOCK); // the writer's end stays as KWin wants it
        // A still in a few reads rather than one per 64 KiB the pipe holds at first: 1 MiB, the
        // most a program may ask for by default. Where refused, the pipe stays as it is.
        fcntl(ends[0], F_SETPIPE_SZ, 1 << 20);
        auto &shot = *FShots.emplace_back(std::make_unique<TShot>());
        shot.Pipe = ends[0];
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
            QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureScreen"));
        call.setAutoStartService(false); // never start a KWin in another desktop
        // The program's own windows stay in the still, as in the portal's.
        const QVariantMap options {{QStringLiteral("include-cursor"), false},
                                   {QStringLiteral("native-resolution"), true},
                                   {QStringLiteral("hide-caller-windows"), false}};
        call << name << options << QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]));
        // Only KWin's copy of the write end may stay open, or the read never ends. The message
        // keeps one more copy, which goes with the call once KWin has answered.
        close(ends[1]);
        shot.Call = new QDBusPendingCallWatcher(Bus().asyncCall(call, int(Timeout.count())), this);
        connect(shot.Call, &QDBusPendingCallWatcher::finished, this, [this, &shot] {
            const QDBusPendingReply<QVariantMap> reply = *shot.Call;
            shot.Call->deleteLater();
            shot.Call = nullptr;
            if (reply.isError())
                Fail(reply.error().message()); // also when the reply is not a{sv}
            else
                Replied(shot, reply.value());
        });
        shot.Notifier = new QSocketNotifier(shot.Pipe, QSocketNotifier::Read, this);
        connect(shot.Notifier, &QSocketNotifier::activated, this, [this, &shot] { Read(shot); });
    }
    if (!failure.isEmpty())
        QTimer::singleShot(0, this, [this, failure] { Fail(failure); });
}

void TKWinScreenShot::Read(TShot &shot)
{
    switch (shot.Pixels.Read(shot.Pipe)) {
    case TKWinStill::TRead::More:
        return;
    case TKWinStill::TRead::Failed:
        return Fail(shot.Pixels.Failure());
    case TKWinStill::TRead::Ended:
        shot.Ended = true;
        shot.Notifier->setEnabled(false);
        return Complete(shot);
    }
}

// The reply describes the still; the pixels may have ended before it is handled here.
void TKWinScreenShot::Replied(TShot &shot, const QVariantMap &reply)
{
    if (!shot.Pixels.Describe(reply))
        return Fail(shot.Pixels.Failure());
    shot.Replied = true;
    Complete(shot);
}

// The shot's still, once its reply has come and its pipe ended.
void TKWinScreenShot::Complete(TShot &shot)
{
    if (!shot.Replied || !shot.Ended)
        return;
    shot.Still = shot.Pixels.Take();
    if (shot.Still.isNull())
        return Fail(shot.Pixels.Failure());
    FinishIfComplete();
}

void TKWinScreenShot::FinishIfComplete()
{
    QList<QImage> stills;
    for (const auto &shot : FShots) {
        if (shot->Still.isNull())
            return;
        stills.append(shot->Still);
    }
    const TDone done = FDone;
    Cancel();
    done(stills);
}

// Forgets the request before reporting, so that the report may start the next one.
void TKWinScreenShot::Fail(const QString &reason)
{
    if (!Pending())
        return;
    const TFailed failed = FFailed;
    Cancel();
    failed(reason);
}

void TKWinScreenShot::Cancel()
{
    FTimer->stop();
    FShots.clear();
    FDone = nullptr;
    FFailed = nullptr;
}
