/*
 * Orders UTF-8 texts by the collation rules of a locale through ICU, either pair by pair or by way
 * of sort keys that are compared later. The constructors settle the locale and build the collator
 * once; Compare and SortKey then convert their input to UTF-16 on each call and consult it. With
 * no collator, both fall back to an order by code point, so keys and direct comparisons still
 * agree. Results of comparisons are reduced to -1, 0 or 1.
 */
#include "engine/text/TextCollator.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <vector>

namespace eng {

struct TextCollator::Impl {
    std::unique_ptr<icu::Collator> collator;
    // Without a collator (ICU data missing) texts compare by code point, which still is a total order.
    static std::unique_ptr<icu::Collator> Make(const icu::Locale& locale) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(locale, status));
        if (U_FAILURE(status)) {
            made.reset();
        }
        return made;
    }
};

TextCollator::TextCollator() : m_Impl(std::make_unique<Impl>()) {
    m_Impl->collator = Impl::Make(icu::Locale::getDefault());
}

TextCollator::TextCollator(std::string_view languageTag) : m_Impl(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(languageTag.data(), static_cast<int32_t>(languageTag.size())), status);
    if (U_FAILURE(status) || locale.isBogus()) {
        locale = icu::Locale::getRoot();
    }
    m_Impl->collator = Impl::Make(locale);
}

TextCollator::~TextCollator() = default;
TextCollator::TextCollator(TextCollator&&) noexcept = default;
TextCollator& TextCollator::operator=(TextCollator&&) noexcept = default;

namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

int TextCollator::Compare(std::string_view a, std::string_view b) const {
    const icu::UnicodeString ua = FromUtf8(a);
    const icu::UnicodeString ub = FromUtf8(b);
    // m_Impl is null in a moved-from object, which therefore still compares, by code point.
    // Comparing UTF-16 units instead would put surrogate pairs before U+E000 to U+FFFF and
    // disagree with the UTF-8 bytes SortKey returns in the same case.
    if (!m_Impl || !m_Impl->collator) {
        return Sign(ua.compareCodePointOrder(ub));
    }
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = m_Impl->collator->compare(ua, ub, status);
    if (U_FAILURE(status)) {
        return Sign(ua.compareCodePointOrder(ub));
    }
    return Sign(static_cast<int>(result));
}

std::string TextCollator::SortKey(std::string_view text) const {
    const icu::UnicodeString source = FromUtf8(text);
    if (!m_Impl || !m_Impl->collator) {
        std::string utf8;
        source.toUTF8String(utf8);
        return utf8;
    }
    std::vector<uint8_t> key(static_cast<std::size_t>(source.length()) * 4 + 16);
    int32_t size = m_Impl->collator->getSortKey(source, key.data(), static_cast<int32_t>(key.size()));
    // getSortKey returns the full length the key needs even when it did not fit, so one retry with
    // that size is enough: a text of 10 units gets 56 bytes at first, and a 70-byte key grows the
    // buffer to 70.
    if (size > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(size));
        size = m_Impl->collator->getSortKey(source, key.data(), size);
    }
    // The key ends with a zero byte that plain comparison does not need.
    if (size > 0 && key[static_cast<std::size_t>(size) - 1] == 0) {
        --size;
    }
    return std::string(reinterpret_cast<const char*>(key.data()),
                       static_cast<std::size_t>(size > 0 ? size : 0));
}

int TextCollator::CompareKeys(std::string_view a, std::string_view b) {
    return Sign(a.compare(b));
}

}  // namespace eng
