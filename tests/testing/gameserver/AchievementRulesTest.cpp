// The stand-in judges the sample pack's achievements by their table, and writes the records in the text the
// client reads.
#include "client/model/social/AchievementParser.h"
#include "testing/gameserver/AchievementRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using testing_gameserver::AchievementRules;

TEST(AchievementRulesTest, TheSampleTableIsJudgedStepByStepAndWrittenAsTheClientReadsIt) {
    std::string error;
    std::optional<AchievementRules> rules =
        AchievementRules::ReadTable("samples/bundle/xml/Achievement.xml", error);
    ASSERT_TRUE(rules) << error;
    struct Case {
        const char* detailType;
        std::uint32_t condition;
        std::uint32_t count;
        const char* expected;  // the changed records after this report
    };
    const Case cases[] = {
        // 9003 closes its stage conditions one by one.
        {"Adven_StageClear", 2, 1, "9003:0:0:0:1,3"},
        {"Adven_StageClear", 2, 1, ""},
        {"Adven_StageClear", 999, 1, ""},
        // 9001's first step lists its heroes: another hero moves nothing.
        {"Hero_Get", 1007, 1, ""},
        {"Hero_Get", 1001, 1, "9001:0:0:0:1002"},
        {"Login_Daily", 0, 1, "9002:0:1:1:"},
        // 9004 is switched off in the table.
        {"Item_Get", 5001, 5, ""},
        // The adventure package's achievements 9201 and 9202 are done by one stage each.
        {"Adven_StageClear", 1, 1, "9003:0:0:0:3|9201:0:1:0:"},
        {"Adven_StageClear", 3, 1, "9003:0:1:0:|9202:0:1:0:"},
    };
    // Each step carries its reward row from the Reward.xml beside the table; 9002's reward goes by post.
    const AchievementRules::Rule* first = rules->Find(9001);
    ASSERT_TRUE(first && first->steps.size() == 2);
    EXPECT_FALSE(first->steps[0].rewards.empty());
    EXPECT_FALSE(first->byPost);
    ASSERT_TRUE(rules->Find(9002));
    EXPECT_TRUE(rules->Find(9002)->byPost);
    AchievementRules::Progress progress;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.detailType) + " " + std::to_string(c.condition));
        std::set<std::uint32_t> changed;
        rules->Report(progress, changed, c.detailType, c.condition, c.count);
        const std::string text = AchievementRules::RawText(progress, changed);
        EXPECT_EQ(text, c.expected);
        // Whatever the server writes, the client reads back whole.
        const auto units = AchievementParser::Achievement::Parse(text);
        ASSERT_EQ(units.size(), changed.size());
        for (const auto& unit : units) {
            const testing_gameserver::AchievementProgress& held = progress.at(unit.id);
            EXPECT_EQ(unit.step, held.step);
            EXPECT_EQ(static_cast<int>(unit.state), held.state);
            EXPECT_EQ(unit.count, held.count);
            EXPECT_EQ(unit.conditionList, held.open);
        }
    }
}

}  // namespace
