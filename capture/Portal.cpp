#include "Portal.h"

#include "ScreenshotFile.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

namespace {
const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString DesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

QDBusConnection Bus()
{
    return QDBusConnection::sessionBus();
}

// The portal's request object for a token, known before the call so that no answer is missed:
// the caller's unique bus name without the colon, dots made underscores.
QString HandleFor(const QString &token)
{
    QString sender = Bus().baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return DesktopPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

// A token never used before by this process: some portals keep a request's object after it has
// answered, so a token used again, even by another TPortal, is refused.
QString NewToken()
{
    static quint64 count = 0;
    return QStringLiteral("huevane%1_%2").arg(QCoreApplication::applicationPid()).arg(++count);
}

QString ResponseFailure(uint response)
{
    return response == 1 ? TPortal::tr("the request was cancelled")
                         : TPortal::tr("the desktop refused the request");
}

// The local file named by the answer's "uri", which must be a string; empty when there is none.
QString ScreenshotPath(const QVariantMap &results)
{
    const QVariant uri = results.value(QStringLiteral("uri"));
    if (uri.typeId() != QMetaType::QString)
        return {};
    const QUrl url(uri.toString());
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// The color of PickColor's answer: three doubles 0..1 in a structure. The type is checked before
// reading, as reading a structure as what it is not aborts in the D-Bus library or gives zeros.
bool ColorOf(const QVariantMap &results, QColor &color)
{
    const QVariant value = results.value(QStringLiteral("color"));
    if (value.typeId() != qMetaTypeId<QDBusArgument>())
        return false;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return false;
    double red = -1, green = -1, blue = -1;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    for (const double channel : {red, green, blue})
        if (!(channel >= 0 && channel <= 1))
            return false;
    color = QColor::fromRgbF(red, green, blue);
    return true;
}
} // namespace

TPortal::TPortal(QObject *parent) : QObject(parent), FTimer(new QTimer(this))
{
    AllowLargestScreenshots();
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] {
        const TFailed failed = FFailed;
        const double seconds = std::chrono::duration<double>(Timeout).count();
        Finish([&] {
            failed(TPortal::tr("the desktop portal did not answer within %L1 s").arg(seconds));
        });
    });
}

// Also closes the desktop's dialog, if it shows one for a pending request.
TPortal::~TPortal()
{
    Cancel();
}

bool TPortal::Pending() const
{
    return static_cast<bool>(FFailed);
}

void TPortal::Screenshot(TCut cut, std::function<void(const QList<QImage> &)> done,
                         TFailed failed)
{
    const QVariantMap options {{QStringLiteral("interactive"), false}};
    Request(QStringLiteral("Screenshot"), options,
            [this, cut, done, failed](const QVariantMap &results) {
                const QString path = ScreenshotPath(results);
                if (path.isEmpty())
                    Finish([&] { failed(TPortal::tr("the desktop gave no screenshot file")); });
                else
                    ReadScreenshot(path, cut, done);
            },
            failed);
}

// The stills cut from the portal's file, or why there are none.
struct TScreenshotStills
{
    QList<QImage> Stills;
    QString Failure;
};

// The file is read, decoded and cut on a worker thread, so that a slow or hostile file, or a
// large desktop, cannot hold up the window; the request stays pending meanwhile, so the time
// limit and Cancel still end it.
void TPortal::ReadScreenshot(const QString &path, const TCut &cut,
                             const std::function<void(const QList<QImage> &)> &done)
{
    FReading = new QFutureWatcher<TScreenshotStills>(this);
    connect(FReading, &QFutureWatcherBase::finished, this, [this, done] {
        const TScreenshotStills read = FReading->result();
        const auto show = done; // Finish drops this connection, and with it done
        const TFailed failed = FFailed;
        Finish([&] { read.Stills.isEmpty() ? failed(read.Failure) : show(read.Stills); });
    });
    FReading->setFuture(QtConcurrent::run([path, cut, largest = LargestScreenshot()] {
        const TScreenshotFile file = ReadScreenshotFile(path, largest);
        if (file.Image.isNull())
            return TScreenshotStills {{}, file.Failure};
        QList<QImage> stills = cut(file.Image);
        if (stills.isEmpty())
            return TScreenshotStills {{}, TPortal::tr("there is no screen")};
        return TScreenshotStills {std::move(stills), {}};
    }));
}

void TPortal::PickColor(std::function<void(const QColor &)> done, TFailed failed)
{
    Request(QStringLiteral("PickColor"), {},
            [this, done, failed](const QVariantMap &results) {
                QColor color;
                const bool given = ColorOf(results, color);
                Finish([&] {
                    given ? done(color) : failed(TPortal::tr("the desktop gave no color"));
                });
            },
            failed);
}

void TPortal::Request(const QString &method, const QVariantMap &options, TResults done,
                      TFailed failed)
{
    Cancel();
    if (!Bus().isConnected()) {
        QTimer::singleShot(0, this, [failed, reason = Bus().lastError().message()] {
            failed(TPortal::tr("there is no session bus (%1)").arg(reason));
        });
        return;
    }
    FDone = std::move(done);
    FFailed = std::move(failed);
    const QString token = NewToken();
    Listen(HandleFor(token));
    QVariantMap withToken = options;
    withToken.insert(QStringLiteral("handle_token"), token);
    // The color picker belongs to the screenshot interface too.
    QDBusMessage call = QDBusMessage::createMethodCall(
        Service, DesktopPath, QStringLiteral("org.freedesktop.portal.Screenshot"), method);
    call << QString() << withToken; // no parent window: a Wayland one needs an exported handle
    const auto timeout = static_cast<int>(Timeout.count());
    FCall = new QDBusPendingCallWatcher(Bus().asyncCall(call, timeout), this);
    connect(FCall, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        call->deleteLater();
        if (call != FCall)
            return;
        FCall = nullptr;
        if (reply.isError()) {
            const TFailed failed = FFailed;
            Finish([&] { failed(reply.error().message()); });
        } else if (reply.value().path() != FHandle) {
            Listen(reply.value().path()); // a portal older than handle tokens
        }
    });
    FTimer->start(Timeout);
}

void TPortal::Listen(const QString &handle)
{
    if (!FHandle.isEmpty())
        Bus().disconnect(Service, FHandle, RequestInterface, QStringLiteral("Response"), this,
                         SLOT(Response(uint, QVariantMap)));
    FHandle = handle;
    if (!FHandle.isEmpty())
        Bus().connect(Service, FHandle, RequestInterface, QStringLiteral("Response"), this,
                      SLOT(Response(uint, QVariantMap)));
}

void TPortal::Response(uint response, const QVariantMap &results)
{
    if (!Pending() || FReading)
        return;
    const TResults done = FDone;
    const TFailed failed = FFailed;
    if (response == 0)
        done(results); // which finishes the request, at once or once its file is read
    else
        Finish([&] { failed(ResponseFailure(response)); });
}

// Forgets the request before reporting, so that the report may start the next one.
void TPortal::Finish(const std::function<void()> &report)
{
    Forget();
    report();
}

// Also closes the desktop's dialog, if it shows one for the request.
void TPortal::Cancel()
{
    if (Pending() && !FHandle.isEmpty())
        Bus().asyncCall(
            QDBusMessage::createMethodCall(Service, FHandle, RequestInterface, "Close"));
    Forget();
}

void TPortal::Forget()
{
    FTimer->stop();
    Listen(QString());
    if (FCall) {
        FCall->deleteLater();
        FCall = nullptr;
    }
    if (FReading) { // a file still being read is left to the worker, its image unused
        FReading->disconnect(this);
        FReading->deleteLater();
        FReading = nullptr;
    }
    FDone = nullptr;
    FFailed = nullptr;
}
