#pragma once

#include <fstream>
#include <string>

// A line of /proc/self/status in kB, such as "VmHWM:" (the peak of resident memory) or "VmRSS:";
// -1 where the system does not tell it.
inline long StatusKilobytes(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    }
    return -1;
}

// The peak of resident memory starts again from what is resident now.
inline void ResetResidentPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
