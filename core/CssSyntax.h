#pragma once

#include <cstddef>
#include <string_view>

// The pieces of CSS's syntax that the color reader and the palette reader share.

// CSS's white space: space, tab, line feed, carriage return and form feed.
constexpr bool IsCssBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Where the comment that starts with "/*" at `at` ends: just past its "*/", or at the end of the
// text for a comment never closed, which CSS ends there.
inline std::size_t CommentEnd(std::string_view text, std::size_t at)
{
    const std::size_t close = text.find("*/", at + 2);
    return close == std::string_view::npos ? text.size() : close + 2;
}

// Whether text is the keyword, ASCII letters compared without case as CSS compares keywords,
// function and at-rule names. The keyword is given in lower case.
constexpr bool IsKeyword(std::string_view text, std::string_view keyword)
{
    if (text.size() != keyword.size())
        return false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != keyword[index])
            return false;
    }
    return true;
}
