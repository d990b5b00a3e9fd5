#include "KeptFileWriter.h"

#include "ReplaceFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

TKeptFileWriter::TKeptFileWriter(QString path, std::function<void()> failed)
    : FPath(std::move(path)), FFailed(std::move(failed))
{
}

TKeptFileWriter::~TKeptFileWriter()
{
    if (!FThread.joinable())
        return;
    {
        const std::lock_guard lock(FMutex);
        FStop = true;
    }
    FWake.notify_one();
    FThread.join();
}

void TKeptFileWriter::Write(std::string text)
{
    Post({false, std::move(text)});
}

void TKeptFileWriter::Remove()
{
    Post({true, {}});
}

void TKeptFileWriter::Post(TRequest request)
{
    {
        const std::lock_guard lock(FMutex);
        FNext = std::move(request);
    }
    if (!FThread.joinable())
        FThread = std::thread([this] { Run(); });
    FWake.notify_one();
}

void TKeptFileWriter::Wait()
{
    std::unique_lock lock(FMutex);
    FDone.wait(lock, [this] { return !FNext && !FBusy; });
}

std::optional<QString> TKeptFileWriter::TakeFailure()
{
    const std::lock_guard lock(FMutex);
    return std::exchange(FFailure, std::nullopt);
}

// Requests are carried out until the writer stops; one that waits when it does is carried out
// first.
void TKeptFileWriter::Run()
{
    std::unique_lock lock(FMutex);
    while (true) {
        FWake.wait(lock, [this] { return FNext || FStop; });
        if (!FNext)
            return;
        const TRequest request = std::move(*FNext);
        FNext.reset();
        FBusy = true;
        lock.unlock();
        std::optional<QString> failure = Carry(request);
        lock.lock();
        FBusy = false;
        const bool failed = failure.has_value();
        if (failed)
            FFailure = std::move(failure);
        FDone.notify_all();
        if (failed && FFailed) {
            lock.unlock();
            FFailed();
            lock.lock();
        }
    }
}

std::optional<QString> TKeptFileWriter::Carry(const TRequest &request) const
{
    const auto failed = [](const QString &what, const QString &reason) {
        //: A file or folder and why it cannot be written: "/home/ann/unsaved.clr: Disk full"
        return QCoreApplication::translate("TKeptFileWriter", "%1: %2").arg(what, reason);
    };
    if (request.Remove) {
        QFile file(FPath);
        if (file.remove() || !file.exists())
            return std::nullopt;
        return failed(FPath, file.errorString());
    }
    const QString folder = QFileInfo(FPath).path();
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        return failed(folder, QString::fromLocal8Bit(error.message()));
    if (const std::optional<TReplaceFailure> failure = ReplaceFileContent(FPath, request.Text))
        return failed(FPath, failure->Reason);
    return std::nullopt;
}
