#include "KWinScreenShot.h"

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
#include <optional>
#include <unistd.h>

namespace {
// The largest still taken from the pipe before its reply says how large it is: 16384 x 16384.
constexpr qint64 LargestStill = qint64(16384) * 16384 * 4;

QDBusConnection Bus()
{
    return QDBusConnection::sessionBus();
}

// An entry of the reply, only when it has the D-Bus type KWin gives it.
template <typename T>
std::optional<T> Entry(const QVariantMap &reply, const char *key)
{
    const QVariant value = reply.value(QLatin1String(key));
    if (value.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return value.value<T>();
}

QString SystemError(const char *what)
{
    return QStringLiteral("%1 failed (%2)")
        .arg(QLatin1String(what), QString::fromLocal8Bit(strerror(errno)));
}
} // namespace

QImage KWinStill(const QVariantMap &reply, const QByteArray &pixels, QString &failure)
{
    const auto type = Entry<QString>(reply, "type");
    const auto width = Entry<uint>(reply, "width");
    const auto height = Entry<uint>(reply, "height");
    const auto stride = Entry<uint>(reply, "stride");
    const auto format = Entry<uint>(reply, "format");
    if (type != QLatin1String("raw") || !width || !height || !stride || !format) {
        failure = QStringLiteral("KWin described its screenshot in an unknown way");
        return {};
    }
    // Formats with a color table cannot come through as bare pixels.
    const auto imageFormat = QImage::Format(*format);
    const int depth = *format > QImage::Format_Indexed8 && *format < QImage::NImageFormats
        ? QImage::toPixelFormat(imageFormat).bitsPerPixel()
        : 0;
    const qint64 lineBytes = (qint64(*width) * depth + 7) / 8;
    if (depth < 8 || *width == 0 || *height == 0 || *width > 32768 || *height > 32768
        || *stride < lineBytes || qint64(*stride) * *height != pixels.size()) {
        failure = QStringLiteral("KWin's screenshot of %1 x %2 pixels, format %3, line length %4 "
                                 "does not match its %5 bytes")
                      .arg(*width).arg(*height).arg(*format).arg(*stride).arg(pixels.size());
        return {};
    }
    QImage image(int(*width), int(*height), imageFormat);
    if (image.isNull()) {
        failure = QStringLiteral("there is no memory for KWin's screenshot");
        return {};
    }
    for (int y = 0; y < image.height(); ++y)
        memcpy(image.scanLine(y), pixels.constData() + qint64(y) * *stride, size_t(lineBytes));
    return image.convertToFormat(QImage::Format_RGB32);
}

// One screen's capture: the call, and the read end of the pipe its pixels come through.
struct TKWinScreenShot::TShot
{
    int Pipe = -1;
    QSocketNotifier *Notifier = nullptr;
    QDBusPendingCallWatcher *Call = nullptr;
    QByteArray Pixels;
    qint64 Limit = LargestStill; // the size the reply gives, once it has come
    bool Ended = false;
    std::optional<QVariantMap> Reply;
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

// Takes what the pipe holds now, without waiting for more.
void TKWinScreenShot::Read(TShot &shot)
{
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(shot.Pipe, buffer, sizeof buffer);
        if (count > 0) {
            if (shot.Pixels.size() + count > shot.Limit)
                return Fail(QStringLiteral("KWin sent more than its screenshot"));
            shot.Pixels.append(buffer, count);
        } else if (count == 0) {
            shot.Ended = true;
            shot.Notifier->setEnabled(false);
            if (shot.Reply)
                Replied(shot, *shot.Reply);
            return;
        } else if (errno == EAGAIN) {
            return;
        } else if (errno != EINTR) {
            return Fail(SystemError("reading KWin's screenshot"));
        }
    }
}

// The reply comes before the pixels end, since the message held a copy of the pipe's write end.
void TKWinScreenShot::Replied(TShot &shot, const QVariantMap &reply)
{
    if (!shot.Ended) {
        shot.Reply = reply;
        const auto stride = Entry<uint>(reply, "stride");
        const auto height = Entry<uint>(reply, "height");
        if (stride && height && qint64(*stride) * *height <= LargestStill) {
            shot.Limit = qint64(*stride) * *height;
            shot.Pixels.reserve(shot.Limit);
        }
        return;
    }
    QString failure;
    shot.Still = KWinStill(reply, shot.Pixels, failure);
    shot.Pixels.clear();
    if (shot.Still.isNull())
        return Fail(failure);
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
