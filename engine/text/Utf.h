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
};

}  // namespace eng
