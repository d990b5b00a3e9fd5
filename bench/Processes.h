#pragma once

// For the benchmarks that watch whole programs: starting them, and what Linux tells of them.

#include "ProcessStatus.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

inline long long MonotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Starts a program with the environment of this one; its standard output goes to outputFd and its
// standard error to errorFd when they are not -1. Returns its pid, or -1.
inline pid_t Spawn(const std::vector<std::string> &arguments, int outputFd = -1, int errorFd = -1)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd != -1)
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    if (errorFd != -1)
        posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Ends a program started by Spawn and waits for it.
inline void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// The sum of a count that each thread of a process gives from its folder in /proc; -1 when the
// process cannot be read.
template<typename Count> long long OverThreads(pid_t pid, Count count)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    long long total = 0;
    for (const auto &task : std::filesystem::directory_iterator(tasks, error))
        total += count(task.path());
    return error ? -1 : total;
}

// Time a process has spent on a CPU so far, all its threads together, in nanoseconds: exact,
// where the clock-tick counts of /proc/<pid>/stat would sample short bursts of work; -1 when
// the process cannot be read.
inline long long CpuNanoseconds(pid_t pid)
{
    return OverThreads(pid, [](const std::filesystem::path &task) {
        std::ifstream schedstat(task / "schedstat");
        long long onCpu = 0;
        return schedstat >> onCpu ? onCpu : 0;
    });
}

// How often the threads of a process have gone off a CPU so far, all its threads together: an idle
// process goes off once for each time it woke up. -1 when the process cannot be read.
inline long long ContextSwitches(pid_t pid)
{
    return OverThreads(pid, [](const std::filesystem::path &task) {
        std::ifstream status(task / "status");
        long long switches = 0;
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0
                || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                switches += std::stoll(line.substr(line.find(':') + 1));
        }
        return switches;
    });
}

// The parent of a process; -1 when it cannot be read.
inline pid_t ParentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(nameEnd + 1));
    std::string state;
    long parent = -1;
    fields >> state >> parent;
    return static_cast<pid_t>(parent);
}

// The Xvfb server that an ancestor of this process started (tests/run-under-xvfb does), found as
// a child of the nearest such ancestor; -1 when there is none.
inline pid_t XvfbServerPid()
{
    for (pid_t ancestor = getppid(); ancestor > 1; ancestor = ParentOf(ancestor)) {
        for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const auto pid = static_cast<pid_t>(std::stol(name));
            std::ifstream comm(entry.path() / "comm");
            std::string command;
            std::getline(comm, command);
            if (command == "Xvfb" && ParentOf(pid) == ancestor)
                return pid;
        }
    }
    return -1;
}

// For the start-up harnesses: prints the microseconds since the launch time that the parent
// passed as an argument, the peak memory so far in kB and the window's size, then ends the process
// at once.
[[noreturn]] inline void ReportStartupAndExit(const char *launchNanoseconds, int width, int height)
{
    const long long elapsed = MonotonicNanoseconds() - std::atoll(launchNanoseconds);
    std::printf("%lld %ld %d %d\n", elapsed / 1000, StatusKilobytes("VmHWM:"), width, height);
    std::fflush(stdout);
    std::_Exit(0);
}
