#pragma once

// Starting a start-up harness (see ReportStartupAndExit) and reading what it reports.
#include "../Processes.h"

#include <fcntl.h>
#include <optional>
#include <sstream>

struct TStart
{
    double Milliseconds = 0;
    double PeakKilobytes = 0;
    int Width = 0;
    int Height = 0;
};

// Runs command with the launch time appended and reads what it reports.
inline std::optional<TStart> Start(std::vector<std::string> command)
{
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return std::nullopt;
    command.push_back(std::to_string(MonotonicNanoseconds()));
    const pid_t pid = Spawn(command, output[1]);
    close(output[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(output[0]);
    int status = 0;
    if (pid == -1 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return std::nullopt;
    TStart start;
    long long microseconds = 0;
    std::istringstream(text) >> microseconds >> start.PeakKilobytes >> start.Width >> start.Height;
    start.Milliseconds = microseconds / 1000.0;
    return start.Width > 0 ? std::optional(start) : std::nullopt;
}
