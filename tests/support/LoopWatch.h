#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Watches that the GUI thread's event loop keeps turning while the program waits on something
// from outside: a timer on the GUI thread notes every turn, and a thread of its own measures the
// longest time without one. Should the loop stall for RescueAfter, Rescue runs once on that
// thread (say, to write to the pipe the program hangs on), so that a hanging program still lets
// the test end and fail.
class TLoopWatch
{
public:
    explicit TLoopWatch(std::function<void()> rescue = {},
                        std::chrono::milliseconds rescueAfter = std::chrono::seconds(3))
        : FRescue(std::move(rescue)), FRescueAfter(rescueAfter.count())
    {
        FClock.start();
        QObject::connect(&FTick, &QTimer::timeout, [this] { FLastTurn = FClock.elapsed(); });
        FTick.start(20);
        FWatcher = std::thread([this] { Watch(); });
    }

    ~TLoopWatch()
    {
        {
            const std::lock_guard lock(FMutex);
            FStop = true;
        }
        FWake.notify_all();
        FWatcher.join();
    }

    // The longest time so far, in milliseconds, in which the event loop did not turn.
    qint64 LongestStall() const { return std::max(FLongest.load(), Stall()); }

private:
    qint64 Stall() const { return FClock.elapsed() - FLastTurn.load(); }

    void Watch()
    {
        std::unique_lock lock(FMutex);
        while (!FWake.wait_for(lock, std::chrono::milliseconds(10), [this] { return FStop; })) {
            const qint64 stall = Stall();
            FLongest = std::max(FLongest.load(), stall);
            if (stall >= FRescueAfter && FRescue) {
                FRescue();
                FRescue = nullptr;
            }
        }
    }

    std::function<void()> FRescue;
    const qint64 FRescueAfter;
    QElapsedTimer FClock;
    QTimer FTick;
    std::atomic<qint64> FLastTurn {0};
    std::atomic<qint64> FLongest {0};
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FStop = false;
    std::thread FWatcher;
};

// A rescue for a program that waits on a named pipe for a writer: writes bytes into the pipe,
// should anything be reading it.
inline std::function<void()> PipeWriter(const QString &path, const QByteArray &bytes)
{
    return [path, bytes] {
        const int pipe = open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (pipe >= 0) {
            [[maybe_unused]] const ssize_t written = write(pipe, bytes.constData(), bytes.size());
            close(pipe);
        }
    };
}
