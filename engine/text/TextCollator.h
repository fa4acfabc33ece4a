#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace eng {

// Culture-aware comparison of UTF-8 texts (ICU collation), for lists sorted by names the player reads.
// Comparing two sort keys bytewise gives the order Compare gives, so a list sorted many times over the
// same names makes each key once.
class TextCollator {
public:
    // The collation of the machine's current locale.
    TextCollator();
    // The collation of a BCP 47 language tag ("ko", "ja", "zh-TW"); an unknown tag falls back to the root
    // collation, never to byte order.
    explicit TextCollator(std::string_view languageTag);
    ~TextCollator();
    TextCollator(TextCollator&&) noexcept;
    TextCollator& operator=(TextCollator&&) noexcept;
    TextCollator(const TextCollator&) = delete;
    TextCollator& operator=(const TextCollator&) = delete;

    // -1, 0 or 1. Invalid UTF-8 is compared as its replacement characters.
    int Compare(std::string_view a, std::string_view b) const;
    // The text's sort key: bytes whose plain order is the collation order.
    std::string SortKey(std::string_view text) const;
    // -1, 0 or 1 for two keys made by SortKey of one collator.
    static int CompareKeys(std::string_view a, std::string_view b);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace eng
