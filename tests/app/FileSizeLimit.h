#pragma once

#include <csignal>
#include <sys/resource.h>

// Makes writes past a file size fail half way, even for root, who may write to any file. Writes
// then fail with EFBIG instead of ending the process. Undone at the end of the scope.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Saved);
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Saved;
        limit.rlim_cur = bytes;
        Set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, PreviousHandler);
    }
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

    bool Set = false;

private:
    rlimit Saved {};
    void (*PreviousHandler)(int) = nullptr;
};
