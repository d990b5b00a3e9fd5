#include "Utf16.h"

namespace {
constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf16(std::u16string &text, char32_t character)
{
    if (character < 0x10000) {
        text += static_cast<char16_t>(character);
        return;
    }
    character -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (character >> 10));
    text += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
}

void AppendUtf8(std::string &text, char32_t character)
{
    const auto byte = [&](char32_t bits) { text += static_cast<char>(bits); };
    if (character < 0x80) {
        byte(character);
    } else if (character < 0x800) {
        byte(0xC0 | character >> 6);
        byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        byte(0xE0 | character >> 12);
        byte(0x80 | (character >> 6 & 0x3F));
        byte(0x80 | (character & 0x3F));
    } else {
        byte(0xF0 | character >> 18);
        byte(0x80 | (character >> 12 & 0x3F));
        byte(0x80 | (character >> 6 & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
}

// How many continuation bytes follow a lead byte, and the range its first one must lie in, which
// keeps out overlong forms, surrogates and what lies beyond U+10FFFF. No lead: count 0.
struct TLead
{
    int Continuations;
    unsigned char Low, High;
};

TLead LeadOf(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF)
        return {1, 0x80, 0xBF};
    if (byte == 0xE0)
        return {2, 0xA0, 0xBF};
    if (byte == 0xED)
        return {2, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {2, 0x80, 0xBF};
    if (byte == 0xF0)
        return {3, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {3, 0x80, 0xBF};
    if (byte == 0xF4)
        return {3, 0x80, 0x8F};
    return {0, 0, 0};
}
} // namespace

std::u16string Utf16FromUtf8(std::string_view utf8)
{
    std::u16string text;
    std::size_t index = 0;
    while (index < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[index++]);
        if (lead < 0x80) {
            text += static_cast<char16_t>(lead);
            continue;
        }
        const TLead expected = LeadOf(lead);
        // The lead's own bits, then six from each continuation; a byte that does not fit ends
        // the sequence there and starts the next one.
        char32_t character = lead & (0x3F >> expected.Continuations);
        int read = 0;
        while (read < expected.Continuations && index < utf8.size()) {
            const auto byte = static_cast<unsigned char>(utf8[index]);
            const bool fits
                = read == 0 ? byte >= expected.Low && byte <= expected.High : IsContinuation(byte);
            if (!fits)
                break;
            character = character << 6 | (byte & 0x3F);
            ++index;
            ++read;
        }
        AppendUtf16(text,
                    expected.Continuations > 0 && read == expected.Continuations ? character
                                                                                 : Replacement);
    }
    return text;
}

std::string Utf8FromUtf16(std::u16string_view utf16)
{
    std::string text;
    for (std::size_t index = 0; index < utf16.size(); ++index) {
        const char16_t unit = utf16[index];
        if (IsHighSurrogate(unit) && index + 1 < utf16.size() && IsLowSurrogate(utf16[index + 1])) {
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (utf16[++index] - 0xDC00));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(text, Replacement);
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view utf8)
{
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return utf8.starts_with(Mark) ? utf8.substr(Mark.size()) : utf8;
}
