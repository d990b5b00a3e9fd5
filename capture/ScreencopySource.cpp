#include "ScreencopySource.h"

#include "ScreencopyBuffer.h"

#include "wlr-screencopy-unstable-v1-client-protocol.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <wayland-client.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// The least wl_output version that tells the output's name, by which it is matched to a screen.
constexpr std::uint32_t NamedOutputVersion = 4;

QString SystemError(const char *what)
{
    return QStringLiteral("%1 failed (%2)")
        .arg(QLatin1String(what), QString::fromLocal8Bit(strerror(errno)));
}

// One of the compositor's outputs, as it describes itself.
struct TOutput
{
    wl_output *Output = nullptr;
    QString Name;
    std::uint32_t Transform = 0;
    ~TOutput() { wl_output_release(Output); }
};

class TScreencopyRequest;

// One output's copy: its frame, the buffer it is copied into and the shared memory behind it.
struct TCopy
{
    TScreencopyRequest *Request = nullptr;
    TOutput *Output = nullptr;
    zwlr_screencopy_frame_v1 *Frame = nullptr;
    std::optional<TScreencopyFrame> Offered; // the first shared-memory buffer offered
    wl_buffer *Buffer = nullptr;
    void *Memory = MAP_FAILED;
    std::int64_t Bytes = 0;
    bool YInvert = false;
    QImage Still;

    ~TCopy()
    {
        if (Buffer)
            wl_buffer_destroy(Buffer);
        if (Memory != MAP_FAILED)
            munmap(Memory, size_t(Bytes));
        if (Frame)
            zwlr_screencopy_frame_v1_destroy(Frame);
    }
};

// Every step runs from the connection's events, read when its socket has some, on the GUI
// thread; nothing waits on the compositor. The outcome is known inside an event handler of
// libwayland, and told only once that has returned and the connection is closed.
class TScreencopyRequest final : public TCaptureRequest
{
public:
    explicit TScreencopyRequest(std::chrono::milliseconds timeout);
    ~TScreencopyRequest() override { Close(); }

    // Events of the compositor.
    void Global(wl_registry *registry, std::uint32_t name, const char *interface,
                std::uint32_t version);
    void Synced();
    void Offered(TCopy &copy, const TScreencopyFrame &buffer);
    void BuffersDone(TCopy &copy);
    void Ready(TCopy &copy);
    void Fail(const QString &reason);

private:
    void Read();
    void Flush();
    void CaptureOutputs();
    void Close();
    void Tell();

    wl_display *FDisplay = nullptr;
    wl_registry *FRegistry = nullptr;
    wl_callback *FSync = nullptr;
    int FSyncs = 0;
    wl_shm *FShm = nullptr;
    zwlr_screencopy_manager_v1 *FManager = nullptr;
    std::uint32_t FManagerVersion = 0;
    std::vector<std::unique_ptr<TOutput>> FOutputs;
    std::vector<std::unique_ptr<TCopy>> FCopies;
    QSocketNotifier *FNotifier = nullptr;
    QTimer *FTimer;
    // The outcome, once known.
    std::optional<QString> FFailure;
    bool FDone = false;
    bool FTold = false;
};

// The listeners libwayland calls, each with the object it was given.

void OutputGeometry(void *data, wl_output *, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                    std::int32_t, const char *, const char *, std::int32_t transform)
{
    static_cast<TOutput *>(data)->Transform = std::uint32_t(transform);
}
void OutputMode(void *, wl_output *, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) { }
void OutputDone(void *, wl_output *) { }
void OutputScale(void *, wl_output *, std::int32_t) { }
void OutputName(void *data, wl_output *, const char *name)
{
    static_cast<TOutput *>(data)->Name = QString::fromUtf8(name);
}
void OutputDescription(void *, wl_output *, const char *) { }
const wl_output_listener OutputListener {OutputGeometry, OutputMode, OutputDone,
                                         OutputScale,    OutputName, OutputDescription};

void RegistryGlobal(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
                    std::uint32_t version)
{
    static_cast<TScreencopyRequest *>(data)->Global(registry, name, interface, version);
}
void RegistryGlobalRemove(void *, wl_registry *, std::uint32_t) { }
const wl_registry_listener RegistryListener {RegistryGlobal, RegistryGlobalRemove};

void SyncDone(void *data, wl_callback *, std::uint32_t)
{
    static_cast<TScreencopyRequest *>(data)->Synced();
}
const wl_callback_listener SyncListener {SyncDone};

TCopy &CopyOf(void *data)
{
    return *static_cast<TCopy *>(data);
}
void FrameBuffer(void *data, zwlr_screencopy_frame_v1 *, std::uint32_t format, std::uint32_t width,
                 std::uint32_t height, std::uint32_t stride)
{
    CopyOf(data).Request->Offered(CopyOf(data), {format, width, height, stride, false, 0});
}
void FrameFlags(void *data, zwlr_screencopy_frame_v1 *, std::uint32_t flags)
{
    CopyOf(data).YInvert = flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT;
}
void FrameReady(void *data, zwlr_screencopy_frame_v1 *, std::uint32_t, std::uint32_t, std::uint32_t)
{
    CopyOf(data).Request->Ready(CopyOf(data));
}
void FrameFailed(void *data, zwlr_screencopy_frame_v1 *)
{
    CopyOf(data).Request->Fail(
        QStringLiteral("the compositor could not copy output %1").arg(CopyOf(data).Output->Name));
}
void FrameDamage(void *, zwlr_screencopy_frame_v1 *, std::uint32_t, std::uint32_t, std::uint32_t,
                 std::uint32_t)
{
}
void FrameDmabuf(void *, zwlr_screencopy_frame_v1 *, std::uint32_t, std::uint32_t, std::uint32_t) {
}
void FrameBufferDone(void *data, zwlr_screencopy_frame_v1 *)
{
    CopyOf(data).Request->BuffersDone(CopyOf(data));
}
const zwlr_screencopy_frame_v1_listener FrameListener {
    FrameBuffer, FrameFlags, FrameReady, FrameFailed, FrameDamage, FrameDmabuf, FrameBufferDone};

TScreencopyRequest::TScreencopyRequest(std::chrono::milliseconds timeout) : FTimer(new QTimer(this))
{
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this, timeout] {
        Fail(QStringLiteral("the compositor did not answer within %1 s")
                 .arg(std::chrono::duration<double>(timeout).count()));
        Tell();
    });
    FTimer->start(timeout);
    // WAYLAND_DISPLAY's compositor, as Qt's own connection finds it.
    FDisplay = wl_display_connect(nullptr);
    if (!FDisplay) {
        Fail(SystemError("connecting to the Wayland compositor"));
        QTimer::singleShot(0, this, [this] { Tell(); });
        return;
    }
    FRegistry = wl_display_get_registry(FDisplay);
    wl_registry_add_listener(FRegistry, &RegistryListener, this);
    FSync = wl_display_sync(FDisplay);
    wl_callback_add_listener(FSync, &SyncListener, this);
    FNotifier = new QSocketNotifier(wl_display_get_fd(FDisplay), QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] { Read(); });
    Flush();
    if (FFailure)
        QTimer::singleShot(0, this, [this] { Tell(); });
}

void TScreencopyRequest::Global(wl_registry *registry, std::uint32_t name, const char *interface,
                                std::uint32_t version)
{
    const auto is = [interface](const wl_interface &known) {
        return std::strcmp(interface, known.name) == 0;
    };
    if (is(wl_shm_interface) && !FShm) {
        FShm = static_cast<wl_shm *>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (is(zwlr_screencopy_manager_v1_interface) && !FManager) {
        FManagerVersion = std::min<std::uint32_t>(version, 3);
        FManager = static_cast<zwlr_screencopy_manager_v1 *>(wl_registry_bind(
            registry, name, &zwlr_screencopy_manager_v1_interface, FManagerVersion));
    } else if (is(wl_output_interface) && version >= NamedOutputVersion) {
        auto &output = *FOutputs.emplace_back(std::make_unique<TOutput>());
        output.Output = static_cast<wl_output *>(
            wl_registry_bind(registry, name, &wl_output_interface, NamedOutputVersion));
        wl_output_add_listener(output.Output, &OutputListener, &output);
    }
}

// First the globals are known, and bound; after a second round the outputs' own descriptions.
void TScreencopyRequest::Synced()
{
    wl_callback_destroy(FSync);
    FSync = nullptr;
    if (++FSyncs == 1) {
        if (!FManager)
            return Fail(QStringLiteral("the compositor offers no screen copy"));
        if (!FShm)
            return Fail(QStringLiteral("the compositor offers no shared memory"));
        FSync = wl_display_sync(FDisplay);
        wl_callback_add_listener(FSync, &SyncListener, this);
        return;
    }
    CaptureOutputs();
}

// One copy per screen, in the order of QGuiApplication::screens().
void TScreencopyRequest::CaptureOutputs()
{
    for (const QScreen *screen : QGuiApplication::screens()) {
        const auto output = std::find_if(FOutputs.begin(), FOutputs.end(), [&](const auto &each) {
            return each->Name == screen->name();
        });
        if (output == FOutputs.end())
            return Fail(
                QStringLiteral("the compositor has no output named %1").arg(screen->name()));
        auto &copy = *FCopies.emplace_back(std::make_unique<TCopy>());
        copy.Request = this;
        copy.Output = output->get();
        // Without the pointer, which would hide the pixels under it.
        copy.Frame = zwlr_screencopy_manager_v1_capture_output(FManager, 0, copy.Output->Output);
        zwlr_screencopy_frame_v1_add_listener(copy.Frame, &FrameListener, &copy);
    }
    if (FCopies.empty())
        Fail(QStringLiteral("there is no screen"));
}

// The first buffer offered that can be read, else the first one. Before version 3 the one buffer
// offered is the last; from it on, buffer_done follows them.
void TScreencopyRequest::Offered(TCopy &copy, const TScreencopyFrame &buffer)
{
    QString failure;
    if (!copy.Offered
        || (ScreencopyBytes(*copy.Offered, failure) == 0 && ScreencopyBytes(buffer, failure) > 0))
        copy.Offered = buffer;
    if (FManagerVersion < 3)
        BuffersDone(copy);
}

void TScreencopyRequest::BuffersDone(TCopy &copy)
{
    if (copy.Buffer) // a frame is copied once
        return;
    if (!copy.Offered)
        return Fail(QStringLiteral("the compositor offered no shared-memory buffer"));
    QString failure;
    copy.Bytes = ScreencopyBytes(*copy.Offered, failure);
    if (copy.Bytes == 0)
        return Fail(failure);
    // Memory of no file: nothing reaches the disk.
    const int memory = memfd_create("huevane-screencopy", MFD_CLOEXEC);
    if (memory < 0)
        return Fail(SystemError("memfd_create"));
    if (ftruncate(memory, copy.Bytes) != 0) {
        Fail(SystemError("ftruncate"));
        close(memory);
        return;
    }
    wl_shm_pool *pool = wl_shm_create_pool(FShm, memory, std::int32_t(copy.Bytes));
    const TScreencopyFrame &offered = *copy.Offered;
    copy.Buffer = wl_shm_pool_create_buffer(pool, 0, std::int32_t(offered.Width),
                                            std::int32_t(offered.Height),
                                            std::int32_t(offered.Stride), offered.Format);
    wl_shm_pool_destroy(pool);
    zwlr_screencopy_frame_v1_copy(copy.Frame, copy.Buffer);
    Flush();
    // Mapped, every page at once, while the compositor copies: the pages are then ready when the
    // copy is, where faulting them in one by one took longer than reading them.
    copy.Memory = mmap(nullptr, size_t(copy.Bytes), PROT_READ | PROT_WRITE,
                       MAP_SHARED | MAP_POPULATE, memory, 0);
    if (copy.Memory == MAP_FAILED)
        Fail(SystemError("mmap"));
    close(memory); // the compositor has its own copy, sent with the request
}

void TScreencopyRequest::Ready(TCopy &copy)
{
    if (!copy.Offered || copy.Memory == MAP_FAILED)
        return Fail(QStringLiteral("the compositor sent a copy it was given no buffer for"));
    TScreencopyFrame frame = *copy.Offered;
    frame.YInvert = copy.YInvert;
    frame.Transform = copy.Output->Transform;
    const std::span<uchar> bytes(static_cast<uchar *>(copy.Memory), size_t(copy.Bytes));
    if (MakeScreencopyFrameStill(frame, bytes)) {
        // The still is the buffer itself, which goes with the last copy of the image.
        auto *mapping = new std::span<uchar>(bytes);
        copy.Still = QImage(
            bytes.data(), int(frame.Width), int(frame.Height), qsizetype(frame.Stride),
            QImage::Format_RGB32,
            [](void *info) {
                const auto *mapping = static_cast<std::span<uchar> *>(info);
                munmap(mapping->data(), mapping->size());
                delete mapping;
            },
            mapping);
        copy.Memory = MAP_FAILED;
    } else {
        QString failure;
        copy.Still = ReadScreencopyFrame(frame, bytes, failure);
        if (copy.Still.isNull())
            return Fail(failure);
    }
    FDone = std::all_of(FCopies.begin(), FCopies.end(),
                        [](const auto &each) { return !each->Still.isNull(); });
}

// The first failure is the reason.
void TScreencopyRequest::Fail(const QString &reason)
{
    if (!FFailure)
        FFailure = reason;
}

void TScreencopyRequest::Flush()
{
    if (wl_display_flush(FDisplay) < 0 && errno != EAGAIN)
        Fail(QStringLiteral("the connection to the compositor was lost"));
}

void TScreencopyRequest::Read()
{
    if (FFailure || FDone)
        return;
    // Never waits: the socket has something, and libwayland reads without blocking.
    if (wl_display_prepare_read(FDisplay) == 0 && wl_display_read_events(FDisplay) < 0)
        Fail(QStringLiteral("the connection to the compositor was lost"));
    else if (wl_display_dispatch_pending(FDisplay) < 0)
        Fail(QStringLiteral("the compositor ended the connection (error %1)")
                 .arg(wl_display_get_error(FDisplay)));
    else
        Flush();
    if (FFailure || FDone)
        Tell();
}

// Closes the connection, then tells the outcome, once.
void TScreencopyRequest::Tell()
{
    if (FTold)
        return;
    FTold = true;
    QList<QImage> stills;
    for (const auto &copy : FCopies)
        stills.append(copy->Still);
    Close();
    if (FFailure)
        emit Failed(*FFailure);
    else
        emit Stills(stills);
}

void TScreencopyRequest::Close()
{
    FTimer->stop();
    if (FNotifier) {
        FNotifier->setEnabled(false); // before its socket closes
        delete FNotifier;
        FNotifier = nullptr;
    }
    FCopies.clear();
    FOutputs.clear();
    if (FSync)
        wl_callback_destroy(std::exchange(FSync, nullptr));
    if (FManager)
        zwlr_screencopy_manager_v1_destroy(std::exchange(FManager, nullptr));
    if (FShm)
        wl_shm_destroy(std::exchange(FShm, nullptr));
    if (FRegistry)
        wl_registry_destroy(std::exchange(FRegistry, nullptr));
    if (FDisplay)
        wl_display_disconnect(std::exchange(FDisplay, nullptr));
}
} // namespace

std::unique_ptr<TCaptureRequest> TScreencopySource::Request(std::chrono::milliseconds timeout)
{
    return std::make_unique<TScreencopyRequest>(timeout);
}
