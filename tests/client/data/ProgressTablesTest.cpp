/*
 * Checks how the achievement, attendance, league reward, tier and guild tables are read from XML
 * or binary snapshots, and what is kept or logged when rows are bad. A test sets the path lists on
 * the table manager, and the first lookup or map access then usually triggers the loader, so paths
 * must be set before that. Log captures are opened before the lookups, so that the exact number of
 * error lines can be checked. One test runs on the sample pack; the others write their own files
 * or call converters directly. The last part drives the loaders through a table of member
 * pointers.
 */
#include "client/data/NAchieveData.h"
#include "client/data/NAchieveDetailData.h"
#include "client/data/NAttendanceData.h"
#include "client/resources/NBuiltinText.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildRewardData.h"
#include "client/data/NGuildSkillData.h"
#include "client/data/NGuildWarRankPointData.h"
#include "client/data/NGuildWarRewardData.h"
#include "client/data/NPluginAchievementData.h"
#include "client/data/NPvpRankPointData.h"
#include "client/data/NRewardDeathTempleData.h"
#include "client/data/NRewardPvpData.h"
#include "client/resources/AssetLoader.h"
#include "engine/codec/BinarySnapshot.h"
#include "engine/core/SceneObject.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using eng::LogLevel;

// A table manager with a loader, and a fixture bundle folder of the test's own for inline table files.
class ProgressTablesTest : public testsupport::FrameTest {
protected:
    // The loader component exists before the table manager, so it is there by the time a table is
    // read.
    void SetUp() override {
        FrameTest::SetUp();
        eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    // The fixture folder goes first, while the scene objects of the base test still exist.
    void TearDown() override {
        m_Bundle.reset();
        FrameTest::TearDown();
    }

    // Writes bundle/xml/NAME.xml (or the exact bytes for a ".bytes" name) into the fixture folder, which
    // becomes the bundle root, and gives its key.
    std::string File(const std::string& name, const std::string& rows) {
        // The folder is made on first use, so a test that writes no file keeps the sample pack as
        // its bundle root.
        if (!m_Bundle) {
            m_Bundle = std::make_unique<testsupport::BundleFolder>();
        }
        // Snapshot bytes are written untouched; the XML header and Table element added below would
        // spoil them.
        if (name.ends_with(".bytes")) {
            m_Bundle->Write("xml/" + name, rows);
            return "bundle/xml/" + name;
        }
        m_Bundle->Write("xml/" + name + ".xml",
                        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Table>\n" + rows + "</Table>\n");
        // The key has the form the path lists expect: File("Tier", rows) gives
        // bundle/xml/Tier.xml.
        return "bundle/xml/" + name + ".xml";
    }

    // Null until a test writes its first file.
    std::unique_ptr<testsupport::BundleFolder> m_Bundle;
    // Owned by its scene object, not by this class.
    NDataManager* m_Data = nullptr;
};

// The detail table is keyed by the number of the enum value, so lookups by type need this cast.
int DetailKey(NAchieveDetailType type) {
    return static_cast<int>(type);
}

TEST_F(ProgressTablesTest, SamplePackReadsEveryProgressTable) {
    // Opened before the list is loaded, so the error count at the end covers the list and each
    // table read on the way.
    eng::testing::LogCapture log;
    m_Data->LoadXmlList();

    auto heroGet = m_Data->FindAchieveDetailDataMap(DetailKey(NAchieveDetailType::Hero_Get));
    ASSERT_TRUE(heroGet);
    EXPECT_EQ(heroGet->m_DetailTitleNs, "Achieve_Detail_Hero_Get_Title");
    EXPECT_EQ(heroGet->m_TargetNs.size(), 3u);
    EXPECT_EQ(heroGet->m_DescNs.at(1), "Achieve_Detail_Hero_Get_Desc_Count");
    ASSERT_EQ(heroGet->m_OverrideTarget.size(), 1u);
    EXPECT_EQ(heroGet->m_OverrideTarget[0].method, NAchieveMethod::Count);
    EXPECT_EQ(heroGet->m_OverrideDesc.at(0).desc, "Achieve_Detail_Hero_Get_Desc_Override_1");

    auto first = m_Data->FindAchieveDataMap(9001);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->m_Active);
    EXPECT_EQ(first->m_AchieveType, NAchieveType::Normal);
    EXPECT_EQ(first->m_GuiType, NAchieveData::NoticeGuiType::MessageBox);
    EXPECT_EQ(first->m_RewardWay, NAchieveRewardWay::Direct);
    ASSERT_EQ(first->m_DetailStep.size(), 2u);
    const NAchieveData::DetailStep& step = first->m_DetailStep[0];
    // Compares pointers, not contents: the step shares the very row that the detail table hands
    // out.
    EXPECT_EQ(step.m_DetailData, heroGet);
    EXPECT_EQ(step.m_MethodType, NAchieveMethod::Condition);
    EXPECT_EQ(step.m_Condition, (std::vector<std::uint32_t>{1001, 1002}));
    EXPECT_EQ(step.m_OverrideTarget, 1u);
    // Whatever the reward table holds under the id is the step's reward.
    EXPECT_EQ(step.m_RewardData, std::shared_ptr<const NRewardData>(m_Data->m_RewardDataMap.Share(6001)));
    EXPECT_TRUE(first->m_DetailStep[1].m_Condition.empty());
    EXPECT_EQ(m_Data->FindAchieveDataMap(9003)->m_Prerequisite, 9001u);
    // With 16 rows, the valid order positions are 0 to 15. Position 2 is the third row, id 9003,
    // while 16 and -1 are out of range and give null.
    EXPECT_EQ(m_Data->GetAchieveDataMapCnt(), 16);
    EXPECT_EQ(m_Data->FindAchieveDataMapByOrder(2)->m_AchieveDataIndex, 9003);
    EXPECT_FALSE(m_Data->FindAchieveDataMapByOrder(16));
    EXPECT_FALSE(m_Data->FindAchieveDataMapByOrder(-1));
    // Looking up by type gives a list, since several rows may share a type, as the nine bingo
    // cells do.
    auto daily = m_Data->FindAchieveDataMap(NAchieveType::Daily);
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0]->m_AchieveDataIndex, 9002);
    EXPECT_EQ(m_Data->FindAchieveDataMap(NAchieveType::Event_Bingo).size(), 9u);
    auto school = m_Data->FindAchieveDataMap(NAchieveType::School);
    ASSERT_EQ(school.size(), 1u);
    EXPECT_EQ(school[0]->m_AchieveDataIndex, 9301);
    EXPECT_EQ(m_Data->FindAchieveDataMap(NAchieveType::AdventurePackage).size(), 2u);
    // The bingo board's later cells close the table.
    EXPECT_EQ(m_Data->DATA_ACHIEVE_ARRAY().back()->m_AchieveDataIndex, 9109);

    const auto& plugins = m_Data->DATA_PLUGINACHIEVEMENTDATA_MAP();
    EXPECT_EQ(plugins.Size(), 3u);
    EXPECT_EQ(plugins.Find("sample.achievement.9001")->m_Platform, NPlatform::IOS);

    // The unsigned literal matches the attendance ids, which use the full unsigned 32-bit range.
    auto board = m_Data->FindAttendanceDataMap(1u);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->m_Step.size(), 7u);
    // Bonuses are keyed by attendance day, so this one belongs to day 7.
    EXPECT_EQ(board->m_Bonus.count(7), 1u);
    auto ruby = m_Data->FindAttendanceDataMap(2u);
    EXPECT_EQ(ruby->m_AttendanceType, NAttendanceData::NAttendanceType::DailyRuby);
    EXPECT_EQ(ruby->m_Condition, 10);
    // Key 0 holds a bonus that is not tied to a day.
    EXPECT_EQ(ruby->m_Bonus.count(0), 1u);

    EXPECT_EQ(m_Data->FindRewardPvpData(4)->m_PointMax, 1999u);
    EXPECT_EQ(m_Data->DATA_PVP_RANK_POINT_MAP().Size(), 26u);
    EXPECT_EQ(m_Data->DATA_PVP_RANK_POINT_MAP().Find(26)->m_Tier, Tier::Champion);
    EXPECT_EQ(m_Data->DATA_PVP_RANK_POINT_MAP().Find(26)->m_MMRP_CutLine, 2500);
    EXPECT_EQ(m_Data->DATA_REWARD_DEATHTEMPLE_MAP().Size(), 5u);
    EXPECT_EQ(m_Data->FindRewardDeathTempleData(2)->m_RankMax, 10u);
    EXPECT_EQ(m_Data->GuildWarRewardDataMap().Find(3)->m_RewardType, 2);
    EXPECT_EQ(m_Data->DATA_GUILDWAR_RANK_POINT_MAP().Find(3)->m_TierGroup, TierGroup::Silver);
    EXPECT_EQ(m_Data->GuildRewardDataMap().Find(3)->m_PointType, 1);
    EXPECT_EQ(m_Data->GuildRewardDataMap().Find(3)->m_RewardId, 6010);
    EXPECT_EQ(m_Data->FindGuildSkillData(3)->m_ParentEnhance, 5);
    EXPECT_EQ(m_Data->FindGuildSkillData(NGuildSkillType::ArmorAdd)->m_GuildSkillIndex, 4);
    EXPECT_EQ(m_Data->GuildSkillMap().Size(), 7u);

    // Checked last on purpose: tables are read on first use, so an earlier check would miss errors
    // from those touched later.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_FALSE(m_Data->HasLoadFailures());
}

TEST_F(ProgressTablesTest, ConvertersTakeExactNamesOrNumbersAndLogTheRest) {
    struct Case {
        // Converters return different enum types; a common int result lets one table hold them
        // all.
        std::function<int(std::string_view)> convert;
        std::string text;
        int expected;
        std::string logged;  // empty: nothing logged
    };
    // Wraps a converter so that its enum result becomes an int. The converter is captured by value
    // because the returned lambda outlives this call.
    auto as = [](auto converter) {
        return [converter](std::string_view text) { return static_cast<int>(converter(text)); };
    };
    // Spaces around a name are ignored, as " Hero_Get " gives 1, and a number in the text is taken
    // as the value, as "7" gives 7. Letter case counts, and both an unknown name and an empty text
    // give 0 with an error.
    const std::vector<Case> cases = {
        {as(&NAchieveDetailData::StrToAchieveDetailType), "Successor_PRavi_Use", 74, ""},
        {as(&NAchieveDetailData::StrToAchieveDetailType), " Hero_Get ", 1, ""},
        {as(&NAchieveDetailData::StrToAchieveDetailType), "hero_get", 0,
         "StrToAchieveDetailType Error, Can not find hero_get"},
        {as(&NAchieveDetailData::StrToAchieveDetailType), "", 0,
         "StrToAchieveDetailType Error, Can not find "},
        {as(&NAchieveData::StrToAchieveType), "LevelPackage", 23, ""},
        {as(&NAchieveData::StrToAchieveType), "7", 7, ""},
        {as(&NAchieveData::StrToAchieveType), "Dayly", 0, "StrToAchieveType Error, Can not find Dayly"},
        {as(&NAchieveData::StrToNoticeGuiType), "GrowStrong_04", 5, ""},
        {as(&NAchieveData::StrToNoticeGuiType), "Popup", 0, "StrToNoticeGuiType Error, Can not find Popup"},
        {as(&NAchieveData::StrToAchieveMethod), "ConditionCount", 3, ""},
        {as(&NAchieveData::StrToAchieveMethod), "Counts", 0, "Counts"},
        {as(&NAchieveData::StrToAchieveRewardWayType), "Post", 2, ""},
        {as(&NAchieveData::StrToAchieveRewardWayType), "Mail", 0, "Mail"},
        {as(&NPluginAchievementData::StrToPlatform), "IOS", 2, ""},
        {as(&NPluginAchievementData::StrToPlatform), "ios", 0, "StrToPlatform Error, Can not find ios"},
        {as(&NPvpRankPointData::StrToTier), "Gold_1", 15, ""},
        {as(&NPvpRankPointData::StrToTier), "Platinum_5", 16, ""},
        {as(&NPvpRankPointData::StrToTier), "Brons_5", 1, ""},
        {as(&NPvpRankPointData::StrToTier), "Champion", 26, ""},
        {as(&NPvpRankPointData::StrToTier), "champion", 0, "StrToTier Error, Can not find champion"},
        {as(&NPvpRankPointData::StrToTierGroup), "Champion", 6, ""},
        {as(&NPvpRankPointData::StrToTierGroup), "gold", 0, "StrToTierGroup Error, Can not find gold"},
        {as(&NGuildWarRankPointData::StrToTier), "Diamond_1", 25, ""},
        {as(&NRewardDeathTempleData::StrToTierGroup), "Silver", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case keeps the errors of earlier cases out of its count.
        eng::testing::LogCapture log;
        EXPECT_EQ(c.convert(c.text), c.expected);
        if (c.logged.empty()) {
            EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        } else {
            // Exactly one line, so a converter must not report the same text twice.
            EXPECT_EQ(log.Count(LogLevel::Error), 1u);
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        }
    }
}

TEST_F(ProgressTablesTest, AchievementRowsKeepKnownStepsAndFirstRows) {
    // Two rows share Hero_Get, to show which one stays. Item_Get has no other fields and only has
    // to exist for the steps that name it.
    m_Data->m_AchievementDetailDataPaths = {File("Detail", R"(
  <row><detailType>Hero_Get</detailType><titleNs>first</titleNs></row>
  <row><detailType>Hero_Get</detailType><titleNs>second</titleNs></row>
  <row><detailType>Item_Get</detailType></row>
)")};
    // Row 1 has five steps, numbered by conditionCount so the survivors can be told apart: 1, 3
    // and 5 stay, while 2 (None) and 4 (Bogus) go. Rows 2 and 3 try odd flag values, and the last
    // row repeats id 1.
    m_Data->m_AchievementDataPaths = {File("Achieve", R"(
  <row><id>1</id><active>1</active><repeat>1</repeat>
    <detailStep><detailType>Hero_Get</detailType><condition>3,5</condition><conditionCount>1</conditionCount>
      <rewardId>0</rewardId></detailStep>
    <detailStep><detailType>None</detailType><conditionCount>2</conditionCount></detailStep>
    <detailStep><detailType>Item_Get</detailType><condition></condition><conditionCount>3</conditionCount></detailStep>
    <detailStep><detailType>Bogus</detailType><conditionCount>4</conditionCount></detailStep>
    <detailStep><detailType>Hero_Get</detailType><condition>3,,5</condition><conditionCount>5</conditionCount></detailStep>
  </row>
  <row><id>2</id><active>2</active><usePostFormat>-1</usePostFormat></row>
  <row><id>3</id><active>true</active></row>
  <row><id>1</id><nameNs>dropped</nameNs></row>
)")};
    eng::testing::LogCapture log;
    // This lookup reads the achievement table, which in turn reads the detail table, as the flag
    // checked below shows. Both path lists therefore had to be set by now.
    auto row = m_Data->FindAchieveDataMap(1);
    ASSERT_TRUE(row);
    EXPECT_TRUE(m_Data->m_AchieveDetailDataLoad);
    // The first row of a detail type and of an id stays, without a log line.
    EXPECT_EQ(m_Data->FindAchieveDetailDataMap(DetailKey(NAchieveDetailType::Hero_Get))->m_DetailTitleNs,
              "first");
    // The repeated row with id 1 had a name, so an empty name here means that nothing of it was
    // merged into the first row.
    EXPECT_TRUE(row->m_NameNs.empty());
    EXPECT_FALSE(log.Contains("duplicated"));
    EXPECT_TRUE(row->m_Active);
    EXPECT_TRUE(row->m_Repeat);
    // The number 2 counts as false and so does -1 for the post format, both without an error. The
    // word "true" in row 3 also ends as false, but is logged.
    EXPECT_FALSE(m_Data->FindAchieveDataMap(2)->m_Active);
    EXPECT_FALSE(m_Data->FindAchieveDataMap(2)->m_UsePostFormat);
    EXPECT_FALSE(m_Data->FindAchieveDataMap(3)->m_Active);

    // The None and the unknown detail type drop their steps; the others keep document order.
    ASSERT_EQ(row->m_DetailStep.size(), 3u);
    EXPECT_EQ(row->m_DetailStep[0].m_ConditionCount, 1u);
    EXPECT_EQ(row->m_DetailStep[0].m_Condition, (std::vector<std::uint32_t>{3, 5}));
    EXPECT_FALSE(row->m_DetailStep[0].m_RewardData);
    EXPECT_EQ(row->m_DetailStep[1].m_ConditionCount, 3u);
    // An empty condition element is a valid empty list and logs nothing.
    EXPECT_TRUE(row->m_DetailStep[1].m_Condition.empty());
    EXPECT_EQ(row->m_DetailStep[2].m_ConditionCount, 5u);
    // A list with a gap is refused as a whole: "3,,5" leaves no values rather than 3 and 5. The
    // step itself stays.
    EXPECT_TRUE(row->m_DetailStep[2].m_Condition.empty());
    // A reward id of 0 reads no reward table.
    EXPECT_FALSE(m_Data->m_RewardDataLoad);

    EXPECT_TRUE(log.Contains(LogLevel::Error, "StrToAchieveDetailType Error, Can not find Bogus"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"3,,5\" is no value for <condition>"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"true\" is no value for <active>"));
    // The three errors are the unknown type, the broken list and the bad flag. The None step, the
    // numbers 2 and -1 and the repeated rows add none.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST_F(ProgressTablesTest, PluginAchievementsGuardPlatformAndSkipRowsWithoutId) {
    // Rows are keyed by achievementID. Of the four, one has no id and one repeats "a", which
    // leaves two.
    m_Data->m_PluginAchievementDataPaths = {File("Plugin", R"(
  <row><platform>IOS</platform><achievementID>a</achievementID><achievementTitle>first</achievementTitle></row>
  <row><platform>Windows</platform><achievementID>b</achievementID></row>
  <row><platform>Android</platform><achievementTitle>no id</achievementTitle></row>
  <row><platform>Android</platform><achievementID>a</achievementID><achievementTitle>second</achievementTitle></row>
)")};
    eng::testing::LogCapture log;
    const auto& rows = m_Data->DATA_PLUGINACHIEVEMENTDATA_MAP();
    ASSERT_EQ(rows.Size(), 2u);
    EXPECT_EQ(rows.Find("a")->m_Platform, NPlatform::IOS);
    EXPECT_EQ(rows.Find("a")->m_AchievementTitle, "first");
    // An unknown platform does not cost the row; it is kept with None.
    EXPECT_EQ(rows.Find("b")->m_Platform, NPlatform::None);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StrToPlatform Error, Can not find Windows"));
    // Windows accounts for one of the two errors, so the row without an id and the repeated id
    // cannot both log.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(ProgressTablesTest, AttendanceBoardsKeepFirstDaysAndBoards) {
    // Board 1 mixes repeated days, entries without a day and the highest allowed condition, 255.
    // The later rows try a repeated board id, the largest unsigned 32-bit id and values that do
    // not parse.
    m_Data->m_AttendanceDataPaths = {File("Attendance", R"(
  <row><id>1</id><userCondition>255</userCondition><attendanceNs>first</attendanceNs>
    <rewardList><attendanceDay>1</attendanceDay><rewardId>0</rewardId></rewardList>
    <rewardList><attendanceDay>2</attendanceDay></rewardList>
    <rewardList><attendanceDay>2</attendanceDay></rewardList>
    <rewardList><rewardId>0</rewardId></rewardList>
    <bonusReward><rewardId>0</rewardId></bonusReward>
    <bonusReward><attendanceDay>4</attendanceDay></bonusReward>
    <bonusReward><attendanceDay>4</attendanceDay></bonusReward>
  </row>
  <row><id>1</id><attendanceNs>second</attendanceNs></row>
  <row><id>4294967295</id><userCondition>256</userCondition><attendanceType>dailyruby</attendanceType></row>
  <row><id>5</id><attendanceType>PackageDay7</attendanceType><checkType>3</checkType></row>
)")};
    eng::testing::LogCapture log;
    auto board = m_Data->FindAttendanceDataMap(1u);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->m_NameNs, "first");
    EXPECT_EQ(board->m_Condition, 255);
    // Of four reward entries, days 1 and 2 stay. The second day 2 is dropped, and so is the entry
    // without a day, which would otherwise show up under key 0.
    EXPECT_EQ(board->m_Step.size(), 2u);
    EXPECT_EQ(board->m_Step.count(0), 0u);
    // Unlike a step, a bonus without a day is kept, under key 0. With day 4 counted once, that
    // makes two.
    EXPECT_EQ(board->m_Bonus.size(), 2u);
    EXPECT_EQ(board->m_Bonus.count(0), 1u);
    EXPECT_EQ(board->m_Bonus.count(4), 1u);

    auto last = m_Data->FindAttendanceDataMap(4294967295u);
    ASSERT_TRUE(last);
    // 256 is one past the limit seen on board 1, so the field is left at 0 instead of wrapping or
    // being cut to 255.
    EXPECT_EQ(last->m_Condition, 0);
    // Type names are matched by letter case: "dailyruby" is not DailyRuby, so the type stays
    // Default.
    EXPECT_EQ(last->m_AttendanceType, NAttendanceData::NAttendanceType::Default);
    EXPECT_EQ(m_Data->FindAttendanceDataMap(5u)->m_AttendanceType,
              NAttendanceData::NAttendanceType::PackageDay7);
    EXPECT_EQ(m_Data->DATA_ATTENDANCE_MAP().Size(), 3u);
    // The reward ids here are 0 or absent, and neither makes the loader read the reward table.
    EXPECT_FALSE(m_Data->m_RewardDataLoad);

    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"256\" is no value for <userCondition>"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"dailyruby\" is no value for <attendanceType>"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(ProgressTablesTest, LeagueRewardBandsReadTheirOwnSpellingAndFileRule) {
    // Rows 1 and 2 differ in the spelling of the point limit, pointmax against pointMax, and in
    // reward ids 0 and -1, which both mean no reward.
    std::string first = File("First", R"(
  <row><id>1</id><pointmax>700</pointmax><rewardId>0</rewardId></row>
  <row><id>2</id><pointMax>700</pointMax><rewardId>-1</rewardId></row>
  <row><id>3</id><rankMin>1</rankMin><rankMax>3</rankMax></row>
)");
    // Shares no id with the first file, so the row counts show whether files add up or replace
    // each other. Id 6 comes twice within this file.
    std::string second = File("Second", R"(
  <row><id>4</id><rewardType>2</rewardType></row>
  <row><id>5</id></row>
  <row><id>6</id></row>
  <row><id>6</id><rewardType>9</rewardType></row>
)");
    eng::testing::LogCapture log;
    m_Data->m_RewardDeathTempleDataPaths = {first, second};
    const auto& temple = m_Data->DATA_REWARD_DEATHTEMPLE_MAP();
    // The death temple table adds its files up: ids 1 to 3 from the first and 4 to 6 from the
    // second.
    EXPECT_EQ(temple.Size(), 6u);
    EXPECT_EQ(temple.Find(1)->m_PointMax, 700u);
    // This table reads only the all lower-case pointmax, so the 700 written as pointMax in row 2
    // is ignored and the limit stays 0.
    EXPECT_EQ(temple.Find(2)->m_PointMax, 0u);
    EXPECT_FALSE(temple.Find(1)->m_RewardData);
    EXPECT_EQ(temple.Find(3)->m_RankMax, 3u);
    // The first row with id 6 stays, so the 9 of the repeated one is not taken. Here, unlike in
    // the achievement tables, the repeat is logged.
    EXPECT_EQ(temple.Find(6)->m_RewardType, 0);
    EXPECT_FALSE(m_Data->m_RewardDataLoad);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadRewardDeathTempleData6 duplicated."));

    // Each table has its own path list, so the same two files can feed these loaders as well.
    m_Data->m_RewardPvpDataPaths = {first, second};
    m_Data->m_GuildWarRewardPaths = {first, second};
    // The PvP rewards keep only the last file: ids 4 to 6 remain and id 1 is gone. The loader
    // warns about the rows it dropped.
    EXPECT_EQ(m_Data->DATA_REWARD_PVP_MAP().Size(), 3u);
    EXPECT_FALSE(m_Data->FindRewardPvpData(1));
    EXPECT_EQ(m_Data->FindRewardPvpData(4)->m_RewardType, 2);
    EXPECT_EQ(m_Data->GuildWarRewardDataMap().Size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LoadRewardPvpData: the rows of " + first));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadGuildWarRewardData6 duplicated."));
    // The path list is emptied once all its files were read.
    EXPECT_TRUE(m_Data->m_RewardPvpDataPaths.empty());
}

TEST_F(ProgressTablesTest, TierRowsConvertTheirNamesAndKeepUnknownOnesAsNone) {
    // One file serves two tables, so both loaders must treat the same rows alike. Row 2 has an
    // unknown tier, and row 3 an unknown group and a negative cut line.
    std::string tiers = File("Tier", R"(
  <row><id>1</id><TierGroup>Brons</TierGroup><Tier>Brons_5</Tier><mmrPoint>0</mmrPoint></row>
  <row><id>2</id><TierGroup>Silver</TierGroup><Tier>Bronze_9</Tier><mmrPoint>1500</mmrPoint></row>
  <row><id>3</id><TierGroup>Mithril</TierGroup><Tier>Gold_1</Tier><mmrPoint>-20</mmrPoint></row>
)");
    eng::testing::LogCapture log;
    m_Data->m_PvpMMRPointDataPaths = {tiers};
    m_Data->m_GuildWarRankPointDataPaths = {tiers};
    const auto& pvp = m_Data->DATA_PVP_RANK_POINT_MAP();
    ASSERT_EQ(pvp.Size(), 3u);
    // Only the unknown name falls back to None; the group and cut line of the same row are still
    // read.
    EXPECT_EQ(pvp.Find(2)->m_Tier, Tier::None);
    EXPECT_EQ(pvp.Find(2)->m_TierGroup, TierGroup::Silver);
    EXPECT_EQ(pvp.Find(2)->m_MMRP_CutLine, 1500);
    const auto& war = m_Data->DATA_GUILDWAR_RANK_POINT_MAP();
    ASSERT_EQ(war.Size(), 3u);
    EXPECT_EQ(war.Find(3)->m_TierGroup, TierGroup::None);
    EXPECT_EQ(war.Find(3)->m_Tier, Tier::Gold_1);
    // The negative cut line is stored as written, without an error.
    EXPECT_EQ(war.Find(3)->m_MMRP_CutLine, -20);
    // One converter line per unknown name and table.
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StrToTier Error, Can not find Bronze_9"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StrToTierGroup Error, Can not find Mithril"));
}

TEST_F(ProgressTablesTest, GuildRowsKeepFirstIdsSilentlyAndFailBadValues) {
    // Row 1 comes twice with different skill types; rows 2 and 3 carry an unknown and an empty
    // type.
    m_Data->m_GuildSkillPaths = {File("Skill", R"(
  <row><id>1</id><skillType>ArmorAdd</skillType><buff>3001</buff></row>
  <row><id>1</id><skillType>Life</skillType></row>
  <row><id>2</id><skillType>Strength</skillType><labEnhance>3</labEnhance></row>
  <row><id>3</id><skillType></skillType></row>
)")};
    // A point type of 256 is out of range, while 0 and 1 are accepted.
    m_Data->m_GuildRewardPaths = {File("Reward", R"(
  <row><id>1</id><pointType>256</pointType><rankMin>1</rankMin></row>
  <row><id>2</id><pointType>1</pointType><rewardId>6008</rewardId></row>
  <row><id>2</id><pointType>0</pointType></row>
)")};
    eng::testing::LogCapture log;
    // Found by kind only once the table was read.
    EXPECT_FALSE(m_Data->FindGuildSkillData(NGuildSkillType::ArmorAdd));
    // Unlike the lookup by kind, the lookup by id reads the table, so the same question by kind
    // succeeds two lines on. Code that asks by kind has to make sure the table was loaded first.
    EXPECT_EQ(m_Data->FindGuildSkillData(1)->m_GuildSkillType, NGuildSkillType::ArmorAdd);
    EXPECT_EQ(m_Data->FindGuildSkillData(1)->m_Buff, 3001);
    EXPECT_EQ(m_Data->FindGuildSkillData(NGuildSkillType::ArmorAdd)->m_GuildSkillIndex, 1);
    // Life stood only in the repeated row with id 1, which was dropped, so no skill of that kind
    // is found.
    EXPECT_FALSE(m_Data->FindGuildSkillData(NGuildSkillType::Life));
    // A type that does not parse leaves the row with Ad, and its other fields are still read.
    EXPECT_EQ(m_Data->FindGuildSkillData(2)->m_GuildSkillType, NGuildSkillType::Ad);
    EXPECT_EQ(m_Data->FindGuildSkillData(2)->m_LabEnhance, 3);
    const auto& rewards = m_Data->GuildRewardDataMap();
    // The refused 256 leaves the point type at 0, yet the row keeps its rank.
    EXPECT_EQ(rewards.Find(1)->m_PointType, 0);
    EXPECT_EQ(rewards.Find(1)->m_RankMin, 1);
    EXPECT_EQ(rewards.Find(2)->m_PointType, 1);
    EXPECT_EQ(rewards.Find(2)->m_RewardId, 6008);
    EXPECT_FALSE(log.Contains("duplicated"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Strength\" is no value for <skillType>"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"\" is no value for <skillType>"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"256\" is no value for <pointType>"));
    // One error for each value that did not parse; the repeated ids in both files are silent.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

// Every loader of the family against the scheme's file rules.
struct LoaderCase {
    // Must equal the method's name, since the expected log line is built from it.
    const char* loader;
    // Set once the loader has run, and cleared again by ClearData.
    bool NDataManager::*flag;
    // The path list that this loader, and no other, reads.
    std::vector<std::string> NDataManager::*paths;
    // With these pointers to members, one test body can run any loader on a given manager.
    void (NDataManager::*load)();
};

// A new loader gets its checks by adding an entry here. Its flag, path list and method must belong
// to the same table, or the test would watch the wrong state.
const LoaderCase kProgressTablesLoaders[] = {
    {"LoadAchievementDetailData", &NDataManager::m_AchieveDetailDataLoad,
     &NDataManager::m_AchievementDetailDataPaths, &NDataManager::LoadAchievementDetailData},
    {"LoadAchievementData", &NDataManager::m_AchieveDataLoad, &NDataManager::m_AchievementDataPaths,
     &NDataManager::LoadAchievementData},
    {"LoadPluginAchievementData", &NDataManager::m_PluginAchievementDataLoad,
     &NDataManager::m_PluginAchievementDataPaths, &NDataManager::LoadPluginAchievementData},
    {"LoadAttendanceData", &NDataManager::m_AttendanceDataLoad, &NDataManager::m_AttendanceDataPaths,
     &NDataManager::LoadAttendanceData},
    {"LoadRewardPvpData", &NDataManager::m_RewardPvpDataLoad, &NDataManager::m_RewardPvpDataPaths,
     &NDataManager::LoadRewardPvpData},
    {"LoadPvpRankPointData", &NDataManager::m_PvpMMRPointDataLoad, &NDataManager::m_PvpMMRPointDataPaths,
     &NDataManager::LoadPvpRankPointData},
    {"LoadRewardDeathTempleData", &NDataManager::m_RewardDeathTempleDataLoad,
     &NDataManager::m_RewardDeathTempleDataPaths, &NDataManager::LoadRewardDeathTempleData},
    {"LoadGuildRewardData", &NDataManager::m_GuildRewardLoad, &NDataManager::m_GuildRewardPaths,
     &NDataManager::LoadGuildRewardData},
    {"LoadGuildSkillData", &NDataManager::m_GuildSkillLoad, &NDataManager::m_GuildSkillPaths,
     &NDataManager::LoadGuildSkillData},
    {"LoadGuildWarRewardData", &NDataManager::m_GuildWarRewardLoad, &NDataManager::m_GuildWarRewardPaths,
     &NDataManager::LoadGuildWarRewardData},
    {"LoadGuildWarRankPointData", &NDataManager::m_GuildWarRankPointDataLoad,
     &NDataManager::m_GuildWarRankPointDataPaths, &NDataManager::LoadGuildWarRankPointData},
};

TEST_F(ProgressTablesTest, EveryLoaderReportsAMissingFileAndKeepsItsPaths) {
    // The row has both an id and an achievementID, so it suits tables keyed by either.
    std::string present = File("Present", "  <row><id>1</id><achievementID>p</achievementID></row>\n");
    for (const LoaderCase& c : kProgressTablesLoaders) {
        SCOPED_TRACE(c.loader);
        NDataManager& data = *m_Data;
        // Starts each loader from the unloaded state, and does so before the capture opens, so
        // nothing logged by the clearing is counted.
        data.ClearData();
        eng::testing::LogCapture log;
        // No files: loaded, empty, silent.
        (data.*c.load)();
        // An empty path list still counts as loaded, so later lookups do not try again.
        EXPECT_TRUE(data.*c.flag);
        EXPECT_EQ(log.Lines().size(), 0u);

        // Needed because the run above set the flag, and a loader with its flag set does nothing.
        data.ClearData();
        std::string missing = "bundle/xml/Missing.xml";
        // The present file comes first, so the missing one is met after a successful read.
        data.*c.paths = {present, missing};
        (data.*c.load)();
        // A missing file does not hold the flag back; the table counts as loaded with what could
        // be read.
        EXPECT_TRUE(data.*c.flag);
        // The whole list stays, including the file that was read, whereas a load without failures
        // empties it.
        EXPECT_EQ(data.*c.paths, (std::vector<std::string>{present, missing}));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(c.loader) + "::xml" + missing + " not exist."));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        // Stops here if no failure was recorded, since back() on an empty list is undefined.
        ASSERT_FALSE(data.LoadFailures().empty());
        EXPECT_EQ(data.LoadFailures().back(), missing);
        // A second call reads nothing until the next load cycle.
        (data.*c.load)();
        // The count is still one, so the second call did not try the missing file again.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
}

// Each snapshot is written beside the place of an XML file and found through that file's path.
// Tier, War and Skill have no XML file at all, so their values can only come from the bytes.
TEST_F(ProgressTablesTest, SnapshotTablesReadTheirBytesAndRefuseForeignOnes) {
    NPvpRankPointData champion;
    champion.m_Index = 7;
    champion.m_Tier = Tier::Champion;
    champion.m_MMRP_CutLine = 2500;
    File("Tier.bytes", eng::BinarySnapshot::Write(std::vector<NPvpRankPointData>{champion}));
    NGuildWarRankPointData war;
    war.m_Index = 8;
    war.m_TierGroup = TierGroup::Gold;
    File("War.bytes", eng::BinarySnapshot::Write(std::vector<NGuildWarRankPointData>{war}));
    NGuildSkillData skill;
    skill.m_GuildSkillIndex = 9;
    skill.m_GuildSkillType = NGuildSkillType::LifeAdd;
    File("Skill.bytes", eng::BinarySnapshot::Write(std::vector<NGuildSkillData>{skill}));
    // A snapshot of another row layout is refused and the XML file is read instead.
    File("Plugin.bytes", eng::BinarySnapshot::Write(std::vector<NGuildRewardData>{NGuildRewardData{}}));
    // Gives the plugin table something to fall back to, with a key that names its source.
    std::string pluginXml = File("Plugin", "  <row><achievementID>xml</achievementID></row>\n");

    // Set before the first map access, because the choice between bytes and XML is made when a
    // table is read.
    m_Data->m_ReadFromBin = true;
    // The list names the XML file even when bytes are wanted; Tier.xml leads the loader to
    // Tier.bytes.
    m_Data->m_PvpMMRPointDataPaths = {"bundle/xml/Tier.xml"};
    m_Data->m_GuildWarRankPointDataPaths = {"bundle/xml/War.xml"};
    m_Data->m_GuildSkillPaths = {"bundle/xml/Skill.xml"};
    m_Data->m_PluginAchievementDataPaths = {pluginXml};
    eng::testing::LogCapture log;
    EXPECT_EQ(m_Data->DATA_PVP_RANK_POINT_MAP().Find(7)->m_MMRP_CutLine, 2500);
    EXPECT_EQ(m_Data->DATA_GUILDWAR_RANK_POINT_MAP().Find(8)->m_TierGroup, TierGroup::Gold);
    EXPECT_EQ(m_Data->FindGuildSkillData(9)->m_GuildSkillType, NGuildSkillType::LifeAdd);
    // The key "xml" exists only in the XML file, which proves the fallback took place after the
    // refusal.
    EXPECT_TRUE(m_Data->DATA_PLUGINACHIEVEMENTDATA_MAP().Contains("xml"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadPluginAchievementData: the snapshot of"));
    // A table read from its snapshot also empties its path list, just as one read from XML does.
    EXPECT_TRUE(m_Data->m_GuildSkillPaths.empty());
}

}  // namespace
