// A pointer and a keyboard for the headless GNOME Shell of run-in-gnome, which takes no input
// device from a client: a remote-desktop session of Mutter, linked to a screen cast of the virtual
// monitor so that the pointer can be put at a place (absolute motion is given in a stream's
// pixels). Speaks what virtual_input speaks: prints "ready", then acts on lines of standard input
// until it ends:
//   move X Y WIDTH HEIGHT   to (X, Y) of a WIDTH x HEIGHT grid over the monitor
//   press BUTTON / release BUTTON   a button by its Linux code (272 left, 273 right)
//   key KEY                 presses and releases a key by its Linux code (1 Escape, 28 Return, ...)
//   down KEY / up KEY       presses a key, or releases it: a modifier held around another key
// Each line is answered with "ok" once the shell has taken it.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QSize>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
const QString RemoteDesktop = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString ScreenCast = QStringLiteral("org.gnome.Mutter.ScreenCast");
const QString Monitor = QStringLiteral("Meta-0"); // the shell's virtual monitor

int Fail(const QString &what)
{
    std::fprintf(stderr, "virtual_input_gnome: %s\n", qPrintable(what));
    return 1;
}

// A new object of one of the two services, from a call that answers with its path.
std::unique_ptr<QDBusInterface> Create(QDBusInterface &factory, const QString &method,
                                       const QString &interface, const QVariantList &arguments,
                                       QString &failure)
{
    const QDBusReply<QDBusObjectPath> path
        = factory.callWithArgumentList(QDBus::Block, method, arguments);
    if (!path.isValid()) {
        failure = method + ": " + path.error().message();
        return {};
    }
    return std::make_unique<QDBusInterface>(factory.service(), path.value().path(), interface,
                                            factory.connection());
}

// The stream's size in its own pixels, from its parameters ("size": two integers).
QSize StreamSize(const QDBusInterface &stream)
{
    QDBusInterface properties(stream.service(), stream.path(), "org.freedesktop.DBus.Properties",
                              stream.connection());
    const QDBusReply<QDBusVariant> parameters
        = properties.call("Get", stream.interface(), "Parameters");
    if (!parameters.isValid())
        return {};
    const auto size = qdbus_cast<QVariantMap>(parameters.value().variant())
                          .value("size")
                          .value<QDBusArgument>();
    int width = 0, height = 0;
    size.beginStructure();
    size >> width >> height;
    size.endStructure();
    return {width, height};
}

bool Succeeded(const QDBusMessage &reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage) {
        Fail(reply.errorMessage());
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Fail("no session bus");
    QString failure;
    QDBusInterface remote(RemoteDesktop, "/org/gnome/Mutter/RemoteDesktop", RemoteDesktop, bus);
    const auto input = Create(remote, "CreateSession", RemoteDesktop + ".Session", {}, failure);
    if (!input)
        return Fail(failure);
    const QString id = input->property("SessionId").toString();
    QDBusInterface cast(ScreenCast, "/org/gnome/Mutter/ScreenCast", ScreenCast, bus);
    const auto casting = Create(cast, "CreateSession", ScreenCast + ".Session",
                                {QVariantMap {{"remote-desktop-session-id", id}}}, failure);
    const auto stream = casting ? Create(*casting, "RecordMonitor", ScreenCast + ".Stream",
                                         {Monitor, QVariantMap()}, failure)
                                : nullptr;
    if (!stream)
        return Fail(failure);

    // Absolute motion needs the stream running: wait for it to reach PipeWire.
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    bus.connect(ScreenCast, stream->path(), ScreenCast + ".Stream", "PipeWireStreamAdded", &loop,
                SLOT(quit()));
    if (!Succeeded(input->call("Start")))
        return 1;
    if (loop.exec() != 0)
        return Fail("the screen cast never started");
    const QSize size = StreamSize(*stream);
    if (size.isEmpty())
        return Fail("the screen cast has no size");
    const QString path = stream->path();
    // The first key of a new keyboard was lost, and so may be the first click: a harmless one of
    // each, the click with the left button in the middle of the desktop, where nothing opens.
    const QList<QVariantList> first {
        {"NotifyPointerMotionAbsolute", path, size.width() / 2.0, size.height() / 2.0},
        {"NotifyPointerButton", 272, true},
        {"NotifyPointerButton", 272, false},
        {"NotifyKeyboardKeycode", 42u, true}, // left Shift
        {"NotifyKeyboardKeycode", 42u, false}};
    for (QVariantList call : first) {
        const QString method = call.takeFirst().toString();
        if (!Succeeded(input->callWithArgumentList(QDBus::Block, method, call)))
            return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        unsigned x, y, width, height, button, key;
        bool done = false;
        if (std::sscanf(line, "move %u %u %u %u", &x, &y, &width, &height) == 4 && width && height)
            done = Succeeded(input->call("NotifyPointerMotionAbsolute", path,
                                         double(x) * size.width() / width,
                                         double(y) * size.height() / height));
        else if (std::sscanf(line, "press %u", &button) == 1)
            done = Succeeded(input->call("NotifyPointerButton", int(button), true));
        else if (std::sscanf(line, "release %u", &button) == 1)
            done = Succeeded(input->call("NotifyPointerButton", int(button), false));
        else if (std::sscanf(line, "key %u", &key) == 1)
            done = Succeeded(input->call("NotifyKeyboardKeycode", key, true))
                && Succeeded(input->call("NotifyKeyboardKeycode", key, false));
        else if (std::sscanf(line, "down %u", &key) == 1)
            done = Succeeded(input->call("NotifyKeyboardKeycode", key, true));
        else if (std::sscanf(line, "up %u", &key) == 1)
            done = Succeeded(input->call("NotifyKeyboardKeycode", key, false));
        else
            return Fail(QString("cannot read '%1'").arg(line));
        if (!done)
            return 1;
        std::printf("ok\n");
        std::fflush(stdout);
    }
    input->call("Stop");
    return 0;
}
