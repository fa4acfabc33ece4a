#include "client/data/NRewardName.h"
#include "tests/support/SamplePackTest.h"

#include <gtest/gtest.h>

// A reward line names what it gives by the player's words, over the sample pack's rows and terms: never by its
// store's name ("RubyInven") nor with the index of a wealth, which names no row ("GoldInven 0 x5000").
namespace {

class RewardNameTest : public testsupport::SamplePackTest {};

TEST_F(RewardNameTest, ARewardLineNamesWhatItGivesAndHowMany) {
    m_Data->LoadXmlList();
    struct Case {
        NRewardReposit reposit;
        std::int64_t index;
        std::int64_t count;
        const char* line;
    };
    const Case cases[] = {
        {NRewardReposit::GoldInven, 0, 5000, "Gold x5,000"},
        {NRewardReposit::RubyInven, 0, 100, "Ruby x100"},
        // A hero and an item by their rows' names.
        {NRewardReposit::CardInven, 1001, 1, "Aren x1"},
        {NRewardReposit::ItemInven, 5006, 1, "Enhance Stone x1"},
        // A store whose rewards no row names, and rows the tables lack, by the store's word.
        {NRewardReposit::AccountExpInven, 0, 30, "Account experience x30"},
        {NRewardReposit::CardInven, 999999, 1, "Hero x1"},
        {NRewardReposit::ItemInven, 999999, 2, "Item x2"},
        {NRewardReposit::None, 0, 1, "Reward x1"},
    };
    for (const Case& c : cases) {
        const std::string line = NRewardName::Line(c.reposit, c.index, c.count);
        EXPECT_EQ(line, c.line) << eng::EnumToString(c.reposit) << " " << c.index;
        EXPECT_EQ(line.find("Inven"), std::string::npos) << line;
    }
    EXPECT_EQ(NRewardName::Range(NRewardReposit::GoldInven, 0, 100, 300), "Gold x100~300");
    EXPECT_EQ(NRewardName::Range(NRewardReposit::GoldInven, 0, 100, 100), "Gold x100");
}

}  // namespace
