/*
 * Checks how a progress text is read into achievement units. Records are split at bars, fields at
 * colons and condition lists at commas, and a record that does not read is dropped without
 * stopping those after it. One test compares the ids that remain, the other the fields of a single
 * record.
 */
#include "client/model/social/AchievementParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Unit = AchievementParser::Achievement::Unit;

TEST(AchievementParserTest, ProgressTextReadsRecordByRecordAndSkipsWhatDoesNotRead) {
    struct Case {
        const char* text;
        // The ids kept, in text order. In "18:1:3|19:1:2" state 3 is refused and state 2 accepted,
        // which leaves 19.
        std::vector<std::uint32_t> ids;
    };
    const Case cases[] = {
        {"", {}},
        {"12:3:2:40:1,2,3:5:9", {12}},
        {"12:3|13:0:0:0||", {12, 13}},  // later fields left out, empty records ignored
        {"12::::::", {12}},             // empty fields count as 0
        {"x:1|14:1", {14}},             // no number
        {"0:1|15:1", {15}},             // no id
        {"16:65536|17:65535", {17}},    // step out of range
        {"18:1:3|19:1:2", {19}},        // unknown state
        {"20:1:0:4294967296|21:1:0:4294967295", {21}},
        {"22:1:0:0:1,x|23:1:0:0:1,", {}},     // a condition that is no number
        {"24:1:0:0:::|25:1:0:0:::::", {24}},  // too many fields
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> ids;
        for (const Unit& unit : AchievementParser::Achievement::Parse(c.text)) {
            ids.push_back(unit.id);
        }
        EXPECT_EQ(ids, c.ids) << c.text;
    }
}

TEST(AchievementParserTest, EveryFieldOfARecordIsRead) {
    // Spaces around the id do not hinder the reading, and the conditions may come unsorted because
    // they end up in a set.
    const std::vector<Unit> units = AchievementParser::Achievement::Parse(" 12 :3:2:40:1,3,2:5:9,7");
    ASSERT_EQ(units.size(), 1u);
    const Unit& unit = units[0];
    EXPECT_EQ(unit.id, 12u);
    EXPECT_EQ(unit.step, 3);
    EXPECT_EQ(unit.state, NAchieveState::Rewarded);
    EXPECT_EQ(unit.count, 40u);
    EXPECT_EQ(unit.conditionList, (std::set<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(unit.count2, 5u);
    EXPECT_EQ(unit.conditionList2, (std::set<std::uint32_t>{7, 9}));
}

}  // namespace
