#pragma once

#include <string>
#include <string_view>

// Text between UTF-8, as our items hold it, and UTF-16, as binary palette files store names.
// Neither direction fails: what is not a character becomes U+FFFD, the replacement character.

// Each maximal ill-formed part of the UTF-8 (a stray continuation byte, a sequence cut short, an
// overlong form, an encoded surrogate, beyond U+10FFFF) becomes one U+FFFD.
std::u16string Utf16FromUtf8(std::string_view utf8);

// A surrogate without its partner becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view utf16);

// The text after a UTF-8 byte order mark, which editors on some systems put at a file's start; the
// text itself where there is none.
std::string_view WithoutByteOrderMark(std::string_view utf8);
