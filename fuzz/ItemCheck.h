#pragma once

#include <string_view>

// What every item a palette reader gives must look like: "#RRGGBB" in upper case, then a blank and
// a name or nothing.

inline bool IsColorCode(std::string_view code)
{
    return code.size() == 7 && code[0] == '#'
        && code.find_first_not_of("0123456789ABCDEF", 1) == std::string_view::npos;
}

// No name, or one that keeps to its line and starts and ends with neither blank nor tab.
inline bool IsTrimmedLine(std::string_view name)
{
    constexpr std::string_view Blanks = " \t";
    return name.empty()
        || (name.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos
            && Blanks.find(name.front()) == std::string_view::npos
            && Blanks.find(name.back()) == std::string_view::npos);
}
