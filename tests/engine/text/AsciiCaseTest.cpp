/*
 * Checks that ASCII case folding changes only the letters A to Z, in whole-text lowering, equality
 * and prefix tests.
 */
#include "engine/text/AsciiCase.h"

#include <gtest/gtest.h>

namespace {

TEST(AsciiCaseTest, OnlyLatinCapitalsFold) {
    EXPECT_EQ(eng::AsciiLower("Bundle/XML/Card_Data.XML"), "bundle/xml/card_data.xml");
    EXPECT_EQ(eng::AsciiLower("\xC3\x89t\xC3\xA9 [@] ok"),
              "\xC3\x89t\xC3\xA9 [@] ok");  // bytes beyond ASCII stay
    EXPECT_TRUE(eng::EqualsIgnoreAsciiCase("Content-Type", "content-type"));
    EXPECT_FALSE(eng::EqualsIgnoreAsciiCase("Content-Type", "content-typ"));
    EXPECT_FALSE(eng::EqualsIgnoreAsciiCase("[", "{"));  // 0x5B and 0x7B are no case pair
    EXPECT_TRUE(eng::StartsWithIgnoreAsciiCase("HTTPS://host", "https://"));
    // A text shorter than the prefix cannot start with it, even though its four letters match.
    EXPECT_FALSE(eng::StartsWithIgnoreAsciiCase("http", "https://"));
}

}  // namespace
