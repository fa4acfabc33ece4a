#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A match of a blind search: where it starts and how many UTF-16 units of the searched text it covers.
struct TextMatch {
    std::size_t index = 0;
    std::size_t length = 0;
};

// Unicode services on ICU, on UTF-16 texts (positions count as the platform's strings do).
struct UnicodeText {
    // Compatibility composition (NFKC): full-width letters become ASCII, half-width kana full-width.
    static std::u16string NormalizeKC(std::u16string_view text);
    static std::string NormalizeKC(std::string_view utf8);
    // NFKC together with where each unit of the result came from: sources[i] is the span of `text` whose
    // normalisation produced unit i. Normalisation runs segment by segment (split where NFKC has a boundary),
    // so a span covers one whole segment: "ｶﾞ" gives "ガ" from both units, "㍿" four units from one.
    struct MappedText {
        std::u16string text;
        std::vector<TextMatch> sources;
    };
    static MappedText NormalizeKCMapped(std::u16string_view text);
    // The first match of `value` in `text` from `start`, ignoring letter case, hiragana against katakana and
    // full-width against half-width forms. An empty value matches at `start`.
    static std::optional<TextMatch> IndexOfBlind(std::u16string_view text, std::u16string_view value,
                                                 std::size_t start = 0);
    static bool ContainsBlind(std::u16string_view text, std::u16string_view value) {
        return IndexOfBlind(text, value).has_value();
    }
    static bool ContainsBlind(std::string_view utf8Text, std::string_view utf8Value);
    // Whether the code point is assigned a character in the library's Unicode version (an unassigned one
    // draws as a blank box, and may mean anything once assigned).
    static bool IsAssigned(char32_t c);
    // Whether the code point is a combining mark (general category M: nonspacing, spacing or enclosing),
    // which attaches to the character drawn before it.
    static bool IsCombiningMark(char32_t c);
    // The text with every regular-expression metacharacter escaped: \ * + ? | { [ ( ) ^ $ . # and blanks.
    static std::string RegexEscape(std::string_view text);
};

}  // namespace eng
