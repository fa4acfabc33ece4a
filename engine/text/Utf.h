#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// UTF-8 and UTF-16 views of a text. Invalid UTF-8 bytes count, and convert, as one U+FFFD each.
struct Utf {
    static std::size_t CodePointCount(std::string_view utf8);
    // Length as the platform's strings count it: characters beyond U+FFFF take two units.
    static std::size_t Utf16Length(std::string_view utf8);
    static std::u16string ToUtf16(std::string_view utf8);
    // Unpaired surrogates become U+FFFD.
    static std::string ToUtf8(std::u16string_view utf16);
    static bool IsValid(std::string_view utf8);
    // The text's first `units` UTF-16 units, as the platform's substring gives them; a character that would
    // be split in two is left out whole.
    static std::string Utf16Prefix(std::string_view utf8, std::size_t units);
    // Bytes of the well-formed sequence that starts at `at` (1 to 4); 0 when it is malformed.
    static std::size_t SequenceLength(std::string_view utf8, std::size_t at);
    // A code point that steers a display rather than being text: C0 and C1 controls (NUL, ESC, BEL, line
    // breaks), DEL, the line and paragraph separators, and the direction marks, embeddings, overrides and
    // isolates.
    static bool IsControl(char32_t codePoint);
    // The text with every byte that is not printable text written as "\xNN" (lower-case hex): the bytes of
    // malformed sequences and of control code points. A line break stays when keepLineBreaks is set (a
    // multi-line text of our own); every character of `backslashed` gets a backslash in front.
    static std::string Printable(std::string_view utf8, bool keepLineBreaks = false,
                                 std::string_view backslashed = {});
};

}  // namespace eng
