#pragma once

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Writes or removes one file on a thread of its own, so that a large file never holds up the
// window. Only the last request counts: one that comes while another waits replaces it, and the
// file ends as the last request says. The thread starts with the first request.
class TKeptFileWriter
{
public:
    // Failed is called on the writer's thread after a request failed; TakeFailure tells why.
    TKeptFileWriter(QString path, std::function<void()> failed);
    // Finishes what was asked.
    ~TKeptFileWriter();
    TKeptFileWriter(const TKeptFileWriter &) = delete;
    TKeptFileWriter &operator=(const TKeptFileWriter &) = delete;

    // The file holds text, replaced whole: a temporary file beside it takes its place. The folder
    // is made when it is missing.
    void Write(std::string text);
    // The file is gone; there was nothing to do when it was not there.
    void Remove();
    // Returns once every request so far is done.
    void Wait();
    // The reason of the last failure not yet taken.
    std::optional<QString> TakeFailure();

private:
    struct TRequest
    {
        bool Remove = false;
        std::string Text;
    };
    void Post(TRequest request);
    void Run();
    std::optional<QString> Carry(const TRequest &request) const;

    const QString FPath;
    const std::function<void()> FFailed;
    std::mutex FMutex;
    std::condition_variable FWake;
    std::condition_variable FDone;
    std::optional<TRequest> FNext;
    bool FBusy = false;
    bool FStop = false;
    std::optional<QString> FFailure;
    std::thread FThread;
};
