#include "engine/text/UnicodeText.h"

#include "engine/text/Utf.h"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>
#include <unicode/usearch.h>

#include <memory>

namespace eng {
namespace {

// Secondary strength keeps base letters and accents apart but treats case, kana type and width as equal,
// which is exactly the blind comparison the game's filters ask for.
UCollator* BlindCollator() {
    static UCollator* collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* created = ucol_open("", &status);
        if (U_FAILURE(status)) {
            return static_cast<UCollator*>(nullptr);
        }
        ucol_setStrength(created, UCOL_SECONDARY);
        return created;
    }();
    return collator;
}

const UChar* AsUChar(std::u16string_view text) {
    return reinterpret_cast<const UChar*>(text.data());
}

}  // namespace

std::u16string UnicodeText::NormalizeKC(std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status) || normalizer == nullptr) {
        return std::u16string(text);
    }
    icu::UnicodeString source(false, AsUChar(text), static_cast<int32_t>(text.size()));
    icu::UnicodeString result = normalizer->normalize(source, status);
    if (U_FAILURE(status)) {
        return std::u16string(text);
    }
    return std::u16string(reinterpret_cast<const char16_t*>(result.getBuffer()),
                          static_cast<std::size_t>(result.length()));
}

UnicodeText::MappedText UnicodeText::NormalizeKCMapped(std::u16string_view text) {
    MappedText out;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status) || normalizer == nullptr) {
        out.text = std::u16string(text);
        for (std::size_t i = 0; i < text.size(); ++i) {
            out.sources.push_back(TextMatch{i, 1});
        }
        return out;
    }
    icu::UnicodeString source(false, AsUChar(text), static_cast<int32_t>(text.size()));
    const int32_t length = source.length();
    int32_t segmentStart = 0;
    auto flush = [&](int32_t segmentEnd) {
        if (segmentEnd <= segmentStart) {
            return;
        }
        UErrorCode segmentStatus = U_ZERO_ERROR;
        icu::UnicodeString piece =
            normalizer->normalize(source.tempSubStringBetween(segmentStart, segmentEnd), segmentStatus);
        if (U_FAILURE(segmentStatus)) {
            piece = source.tempSubStringBetween(segmentStart, segmentEnd);
        }
        out.text.append(reinterpret_cast<const char16_t*>(piece.getBuffer()),
                        static_cast<std::size_t>(piece.length()));
        TextMatch span{static_cast<std::size_t>(segmentStart),
                       static_cast<std::size_t>(segmentEnd - segmentStart)};
        out.sources.insert(out.sources.end(), static_cast<std::size_t>(piece.length()), span);
        segmentStart = segmentEnd;
    };
    for (int32_t at = 0; at < length;) {
        UChar32 c = source.char32At(at);
        if (at > segmentStart && normalizer->hasBoundaryBefore(c)) {
            flush(at);
        }
        at += U16_LENGTH(c);
    }
    flush(length);
    return out;
}

std::string UnicodeText::NormalizeKC(std::string_view utf8) {
    return Utf::ToUtf8(NormalizeKC(Utf::ToUtf16(utf8)));
}

std::optional<TextMatch> UnicodeText::IndexOfBlind(std::u16string_view text, std::u16string_view value,
                                                   std::size_t start) {
    if (start > text.size()) {
        return std::nullopt;
    }
    if (value.empty()) {
        return TextMatch{start, 0};
    }
    UCollator* collator = BlindCollator();
    if (collator == nullptr || text.size() - start == 0) {
        return std::nullopt;
    }
    std::u16string_view rest = text.substr(start);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UStringSearch, void (*)(UStringSearch*)> search(
        usearch_openFromCollator(AsUChar(value), static_cast<int32_t>(value.size()), AsUChar(rest),
                                 static_cast<int32_t>(rest.size()), collator, nullptr, &status),
        usearch_close);
    if (U_FAILURE(status) || !search) {
        return std::nullopt;
    }
    int32_t found = usearch_first(search.get(), &status);
    if (U_FAILURE(status) || found == USEARCH_DONE) {
        return std::nullopt;
    }
    return TextMatch{start + static_cast<std::size_t>(found),
                     static_cast<std::size_t>(usearch_getMatchedLength(search.get()))};
}

bool UnicodeText::ContainsBlind(std::string_view utf8Text, std::string_view utf8Value) {
    return ContainsBlind(Utf::ToUtf16(utf8Text), Utf::ToUtf16(utf8Value));
}

bool UnicodeText::IsAssigned(char32_t c) {
    return u_charType(static_cast<UChar32>(c)) != U_UNASSIGNED;
}

bool UnicodeText::IsCombiningMark(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

std::string UnicodeText::RegexEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        switch (c) {
            case '\\':
            case '*':
            case '+':
            case '?':
            case '|':
            case '{':
            case '[':
            case '(':
            case ')':
            case '^':
            case '$':
            case '.':
            case '#':
            case ' ':
                out += '\\';
                out += c;
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

}  // namespace eng
