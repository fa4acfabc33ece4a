// The stand-in judges the sample pack's achievements by their table, and writes the records in the text the
// client reads.
#include "client/model/social/AchievementParser.h"
#include "testing/gameserver/AchievementRules.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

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

// A step whose detail type the detail table beside lacks is no step, as the client's loader drops it: the
// row keeps its other steps in order, and without a detail table it has none.
TEST(AchievementRulesTest, AStepWhoseDetailTypeTheDetailTableLacksIsDropped) {
    namespace fs = std::filesystem;
    const testsupport::TempFolder folder("achievement-steps");
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(folder / name) << text;
    };
    const auto step = [](const char* type, int goal) {
        return "<detailStep><detailType>" + std::string(type) + "</detailType><method>Count</method>" +
               "<conditionCount>" + std::to_string(goal) + "</conditionCount></detailStep>";
    };
    write("Achievement.xml", "<AchievementData><row><id>7</id><active>1</active>" + step("Pvp_Win", 1) +
                                 step("Shop_Buy", 2) + step("", 3) + step("Pvp_Win", 4) +
                                 "</row></AchievementData>");
    const auto goals = [&] {
        std::string error;
        std::optional<AchievementRules> rules =
            AchievementRules::ReadTable((folder / "Achievement.xml").string(), error);
        EXPECT_TRUE(rules) << error;
        std::vector<std::uint32_t> out;
        if (rules && rules->Find(7)) {
            for (const AchievementRules::Step& kept : rules->Find(7)->steps) {
                out.push_back(kept.goal);
            }
        }
        return out;
    };
    EXPECT_EQ(goals(), std::vector<std::uint32_t>{}) << "no detail table";
    write("AchievementDetail.xml",
          "<AchievementDetailData><row><detailType>Pvp_Win</detailType></row>"
          "<row><detailType>Hero_Get</detailType></row></AchievementDetailData>");
    EXPECT_EQ(goals(), (std::vector<std::uint32_t>{1, 4}));
    // A progress report of the dropped kind moves nothing.
    std::string error;
    std::optional<AchievementRules> rules =
        AchievementRules::ReadTable((folder / "Achievement.xml").string(), error);
    ASSERT_TRUE(rules) << error;
    AchievementRules::Progress progress;
    std::set<std::uint32_t> changed;
    rules->Report(progress, changed, "Shop_Buy", 0, 5);
    EXPECT_TRUE(changed.empty());
    write("AchievementDetail.xml", "<AchievementDetailData><row>");
    EXPECT_FALSE(AchievementRules::ReadTable((folder / "Achievement.xml").string(), error))
        << "a broken detail table";
}

}  // namespace
