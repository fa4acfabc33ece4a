#include "engine/text/Utf.h"

namespace eng {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t value;
    // 0 for a malformed sequence.
    std::size_t length;
};

// Malformed sequences: overlong, surrogates, beyond U+10FFFF, a bad continuation byte or cut short.
Decoded Decode(std::string_view text, std::size_t at) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) {
        return {kReplacement, 0};
    }
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {kReplacement, 0};
        }
        value = (value << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kMinimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {kReplacement, 0};
    }
    return {value, length};
}

// Decodes one code point at `at`; a malformed sequence consumes one byte and gives U+FFFD.
char32_t Next(std::string_view text, std::size_t& at, bool& valid) {
    Decoded decoded = Decode(text, at);
    valid = decoded.length != 0;
    at += valid ? decoded.length : 1;
    return decoded.value;
}

}  // namespace

std::size_t Utf::SequenceLength(std::string_view utf8, std::size_t at) {
    return Decode(utf8, at).length;
}

bool Utf::IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Utf::Printable(std::string_view utf8, bool keepLineBreaks, std::string_view backslashed) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Decoded decoded = Decode(utf8, at);
        const std::size_t length = decoded.length == 0 ? 1 : decoded.length;
        if (decoded.length == 1 && backslashed.find(utf8[at]) != std::string_view::npos) {
            out += '\\';
            out += utf8[at];
        } else if (decoded.length != 0 &&
                   (!IsControl(decoded.value) || (keepLineBreaks && decoded.value == '\n'))) {
            out.append(utf8.substr(at, length));
        } else {
            for (std::size_t i = at; i < at + length; ++i) {
                const auto byte = static_cast<unsigned char>(utf8[i]);
                out += "\\x";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xf];
            }
        }
        at += length;
    }
    return out;
}

std::size_t Utf::CodePointCount(std::string_view utf8) {
    std::size_t count = 0;
    bool valid = true;
    for (std::size_t at = 0; at < utf8.size(); ++count) {
        Next(utf8, at, valid);
    }
    return count;
}

std::size_t Utf::Utf16Length(std::string_view utf8) {
    std::size_t count = 0;
    bool valid = true;
    for (std::size_t at = 0; at < utf8.size();) {
        count += Next(utf8, at, valid) > 0xFFFF ? 2 : 1;
    }
    return count;
}

bool Utf::IsValid(std::string_view utf8) {
    bool valid = true;
    for (std::size_t at = 0; at < utf8.size();) {
        Next(utf8, at, valid);
        if (!valid) {
            return false;
        }
    }
    return true;
}

std::u16string Utf::ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    bool valid = true;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t c = Next(utf8, at, valid);
        if (c > 0xFFFF) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string Utf::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Utf::Utf16Prefix(std::string_view utf8, std::size_t units) {
    std::u16string wide = ToUtf16(utf8);
    if (wide.size() <= units) {
        return ToUtf8(wide);
    }
    std::size_t cut = units;
    if (cut > 0 && wide[cut - 1] >= 0xD800 && wide[cut - 1] <= 0xDBFF) {
        --cut;
    }
    wide.resize(cut);
    return ToUtf8(wide);
}

}  // namespace eng
