/*
 * Pins how a collator built from a language tag orders UTF-8 text. The first test runs a table of
 * pairs through Compare in both directions and through sort keys, so the two ways of ordering
 * cannot drift apart. The second sorts one list both ways and expects the same sequence, and the
 * last feeds in bytes that are not UTF-8.
 */
#include "engine/text/TextCollator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* tag;
    const char* a;
    const char* b;
    // The checks test equality, not just the sign, so Compare and CompareKeys must return exactly
    // -1, 0 or 1.
    int expected;
};

// Culture order, not byte order: case and accents rank after the letter itself.
TEST(TextCollatorTest, ComparesByCultureAndKeysAgree) {
    // The unknown tag in the last row must still give a working collator that puts "a" before "b".
    const Case cases[] = {
        {"en", "apple", "Banana", -1},  // bytewise "B" < "a"
        {"en", "Zebra", "apple", 1},
        {"en", "etude", "\xC3\xA9tude", -1},  // "étude" after "etude", before "f"
        {"en", "\xC3\xA9tude", "f", -1},
        {"en", "Same", "Same", 0},
        {"en", "", "a", -1},
        {"ja", "\xE3\x81\x82", "\xE3\x81\x84", -1},  // あ before い
        {"ko", "\xEA\xB0\x80", "\xEB\x82\x98", -1},  // 가 before 나
        {"no-such-tag-xx", "b", "a", 1},
    };
    for (const Case& c : cases) {
        const eng::TextCollator collator(c.tag);
        EXPECT_EQ(collator.Compare(c.a, c.b), c.expected) << c.tag << " " << c.a << " / " << c.b;
        EXPECT_EQ(collator.Compare(c.b, c.a), -c.expected) << c.tag << " " << c.b << " / " << c.a;
        EXPECT_EQ(eng::TextCollator::CompareKeys(collator.SortKey(c.a), collator.SortKey(c.b)), c.expected)
            << "keys " << c.tag << " " << c.a << " / " << c.b;
    }
}

TEST(TextCollatorTest, SortingByKeysGivesTheCompareOrder) {
    const eng::TextCollator collator("en");
    std::vector<std::string> names{"delta",
                                   "Alpha",
                                   "charlie",
                                   "Bravo",
                                   "alpha",
                                   "\xC3\x89"
                                   "cho",
                                   "echo",
                                   "a"};
    std::vector<std::string> byCompare = names;
    std::sort(byCompare.begin(), byCompare.end(),
              [&](const std::string& x, const std::string& y) { return collator.Compare(x, y) < 0; });
    std::vector<std::string> byKey = names;
    std::sort(byKey.begin(), byKey.end(), [&](const std::string& x, const std::string& y) {
        return eng::TextCollator::CompareKeys(collator.SortKey(x), collator.SortKey(y)) < 0;
    });
    // std::sort is not stable, so the two lists are sure to match only if the collator ranks
    // "Alpha" and "alpha" apart instead of calling them equal.
    EXPECT_EQ(byKey, byCompare);
    EXPECT_EQ(byCompare.front(), "a");
    EXPECT_EQ(byCompare.back(),
              "\xC3\x89"
              "cho");  // after "echo", accents rank second
}

TEST(TextCollatorTest, BrokenUtf8NeitherCrashesNorBreaksTheOrder) {
    const eng::TextCollator collator("en");
    // The bytes 0xFF and 0xFE occur in no UTF-8 sequence.
    const std::string broken = "ab\xFF\xFE";
    EXPECT_EQ(collator.Compare(broken, broken), 0);
    EXPECT_EQ(collator.Compare("a", broken), -1);
    EXPECT_FALSE(collator.SortKey(broken).empty());
}

}  // namespace
