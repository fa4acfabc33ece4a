/*
 * Checks how stages, chapters, worlds, epic dungeons and rewards answer lookups and build their
 * display names. The first fixture puts rows straight into the data manager's tables and then runs
 * BuildStageInfo, which files stages under chapters and chapters under worlds; most of the queries
 * read that filing. Name tests use the same fixture because a stage's name is found through its
 * chapter row, and a daily dungeon's through the stage being tried. The last test starts from XML
 * text instead and calls no load, so its queries have to bring the tables in themselves.
 */
#include "client/data/NChapterData.h"
#include "client/data/NDailyDungeonData.h"
#include "client/data/NDataManager.h"
#include "client/data/NEpicDungeonData.h"
#include "client/data/NRaidRewardData.h"
#include "client/data/NRewardData.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/model/battle/NStageInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/TableFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The defaults give an easy adventure stage, the kind that gets filed. Rewards, scene paths and
// cut scenes keep the row's own defaults, so a test that needs them sets them afterwards.
NStageData Stage(int id, NAdvStageDepth world, int chapter, int slot,
                 NLevelOfDifficulty difficulty = NLevelOfDifficulty::Easy,
                 NGameMode mode = NGameMode::Adventure) {
    NStageData row;
    row.m_StageIndex = id;
    row.m_World = world;
    row.m_Chapter = chapter;
    row.m_Slot = slot;
    row.m_LevelOfDifficulty = difficulty;
    row.m_GameMode = mode;
    return row;
}

// The name is made from the row id, not the chapter number. The fixture keeps the two equal, so
// "Chapter_Name_3" is both row 3 and chapter 3.
NChapterData Chapter(int id, NAdvStageDepth world, int chapter) {
    NChapterData row;
    row.m_ChapterIndex = id;
    row.m_World = world;
    row.m_Chapter = chapter;
    row.m_ChapterName = "Chapter_Name_" + std::to_string(id);
    return row;
}

// Just the key is set; the chapter list is filled later, when BuildStageInfo goes through the
// stages.
NWorldData World(int id) {
    NWorldData row;
    row.m_WorldIndex = id;
    return row;
}

constexpr auto W1 = NAdvStageDepth::World1;
constexpr auto W2 = NAdvStageDepth::World2;

// World 1 holds chapters 1 to 3 (chapter 2's stages come first in the stage table), world 2 chapter 4.
class StageRecordsTest : public testsupport::TableFixture {
protected:
    // The base set-up runs first because the lines after it write into m_Data.
    void SetUp() override {
        TableFixture::SetUp();
        testsupport::SetTableRows(m_Data->m_WorldDataLoad, m_Data->m_WorldDataMap, {World(1), World(2)},
                                  &NWorldData::m_WorldIndex);
        testsupport::SetTableRows(
            m_Data->m_ChapterDataLoad, m_Data->m_ChapterDataMap,
            {Chapter(1, W1, 1), Chapter(2, W1, 2), Chapter(3, W1, 3), Chapter(4, W2, 4)},
            &NChapterData::m_ChapterIndex);
        // The row order is part of the test. Chapter 2 comes first, which decides the world's
        // chapter order, and 101002 stands before 101099 in the same slot, which decides which of
        // them a slot lookup returns. The raid and daily-dungeon rows have slots 5 and 6 to
        // themselves, so a query that reaches them cannot be mistaken for one that found an
        // adventure stage.
        testsupport::SetTableRows(
            m_Data->m_StageDataLoad, m_Data->m_StageDataMap,
            {Stage(102001, W1, 2, 1), Stage(102002, W1, 2, 2), Stage(101001, W1, 1, 1),
             Stage(101002, W1, 1, 2), Stage(101099, W1, 1, 2),
             Stage(111001, W1, 1, 1, NLevelOfDifficulty::Hell), Stage(103001, W1, 3, 1),
             Stage(104001, W2, 4, 1), Stage(8101, W1, 1, 5, NLevelOfDifficulty::Easy, NGameMode::Raid),
             Stage(6101, W1, 1, 6, NLevelOfDifficulty::Easy, NGameMode::DailyDungeon),
             Stage(3001, NAdvStageDepth::WorldNameEpic, 1, 1, NLevelOfDifficulty::Normal,
                   NGameMode::CrystalDungeon)},
            &NStageData::m_StageIndex);
        // This comes after all three tables are in place, since it links their rows by world and
        // chapter number.
        m_Data->BuildStageInfo();
    }
};

TEST_F(StageRecordsTest, StagesAreFiledUnderTheirChaptersAndWorlds) {
    std::shared_ptr<const NChapterData> chapter = m_Data->FindChapterData(1);
    // The argument is a difficulty given as a number; 0 is the Easy list. The Hell stage 111001
    // shares slot 1 of this chapter and must not show up in it.
    const auto* easy = chapter->GetStagetList(0);
    ASSERT_TRUE(easy);
    std::vector<int> ids;
    for (const auto& stage : *easy) {
        ids.push_back(stage->m_StageIndex);
    }
    // Raid and daily-dungeon stages are never filed; two stages of the same slot are both filed in order.
    EXPECT_EQ(ids, (std::vector<int>{101001, 101002, 101099}));
    // A difficulty without stages answers null, not an empty list, so callers have to test the
    // pointer before walking it.
    EXPECT_FALSE(chapter->GetStagetList(1));
    EXPECT_FALSE(chapter->GetStagetList(4));
    // Slot 2 holds both 101002 and 101099. Both forms of the lookup give the one filed first.
    EXPECT_EQ(m_Data->FindStageData(1, 2, NLevelOfDifficulty::Easy)->m_StageIndex, 101002);
    EXPECT_EQ(m_Data->FindStageData(1, 1, 2, NLevelOfDifficulty::Easy)->m_StageIndex, 101002);
    // The row with slot 5 exists in the stage table, but it is raid stage 8101. Slot lookups go
    // through the filing, so they miss it.
    EXPECT_FALSE(m_Data->FindStageData(1, 5, NLevelOfDifficulty::Easy));
    EXPECT_FALSE(m_Data->FindStageData(1, 1, NLevelOfDifficulty::Max));
    EXPECT_FALSE(m_Data->FindStageData(7, 1, 1, NLevelOfDifficulty::Easy));

    // The world lists its chapters in the order their first stage comes: chapter 2 first.
    std::shared_ptr<const NWorldData> world = m_Data->FindWorldDataMap(1);
    ASSERT_EQ(world->m_ChapterList.size(), 3u);
    EXPECT_EQ(world->m_ChapterList[0]->m_Chapter, 2);
    // The argument is a chapter number. Chapter 4 exists, but it belongs to world 2, so world 1
    // answers null.
    EXPECT_EQ(world->FindContainChapter(3)->m_ChapterIndex, 3);
    EXPECT_FALSE(world->FindContainChapter(4));
}

TEST_F(StageRecordsTest, LastStagesAndChapterOffsets) {
    // The world form answers from the world's last chapter. Chapter 3 ends with 103001 for Easy;
    // it has no Hell stage, so Hell gives 0 even though chapter 1 holds 111001.
    EXPECT_EQ(m_Data->GetLastStageIndex(W1, NLevelOfDifficulty::Easy), 103001);
    EXPECT_EQ(m_Data->GetLastStageIndex(W1, NLevelOfDifficulty::Hell), 0);
    // The chapter form returns the last stage filed: Easy of chapter 1 is 101001, 101002, 101099,
    // so 101099. Asking for chapter 1 in world 2 finds nothing and gives 0.
    EXPECT_EQ(m_Data->GetLastStageIndex(1, NLevelOfDifficulty::Easy, W1), 101099);
    EXPECT_EQ(m_Data->GetLastStageIndex(1, NLevelOfDifficulty::Hell, W1), 111001);
    EXPECT_EQ(m_Data->GetLastStageIndex(1, NLevelOfDifficulty::Easy, W2), 0);
    // The result is the number of the last chapter before the given world, not the world's own
    // last one. World 1 has nothing before it (0), world 2 follows chapter 3, and World3, which
    // has no row here, follows chapter 4.
    EXPECT_EQ(m_Data->GetLastChaterIndex(W1), 0);
    EXPECT_EQ(m_Data->GetLastChaterIndex(W2), 3);
    EXPECT_EQ(m_Data->GetLastChaterIndex(NAdvStageDepth::World3), 4);
    // An unknown chapter falls back to World1, so that answer alone does not prove the chapter
    // exists.
    EXPECT_EQ(m_Data->GetAdvStageDepth(4), W2);
    EXPECT_EQ(m_Data->GetAdvStageDepth(99), W1);
    // No difficulty is taken, and slot 1 gives the Easy row 101001, not the Hell row 111001. Slot
    // 6 finds daily-dungeon stage 6101, so this lookup is not limited to filed stages.
    EXPECT_EQ(m_Data->FindStageDataIndex(1, 1), 101001);
    EXPECT_EQ(m_Data->FindStageDataIndex(1, 6), 6101);
    EXPECT_EQ(m_Data->FindStageDataIndex(9, 9), 0);
}

TEST_F(StageRecordsTest, EpicDungeonStagesAndCharges) {
    NEpicDungeonData dungeon;
    dungeon.m_Index = 1;
    // One pair leads to a stage row of the fixture, the other to an id that no row has.
    dungeon.m_DungeonDataList = {{NLevelOfDifficulty::Normal, 3001}, {NLevelOfDifficulty::Epic, 3999}};
    testsupport::SetTableRows(m_Data->m_EpicDungeonDataLoad, m_Data->m_EpicDungeonDataMap, {dungeon},
                              &NEpicDungeonData::m_Index);
    // The lookup takes three steps: the dungeon by index, its pair by difficulty, then the stage
    // row by the pair's id. A miss at any step gives null. Below, Epic fails at the last step,
    // Easy at the second and dungeon 2 at the first.
    EXPECT_EQ(m_Data->FindepicDungeonData(1, NLevelOfDifficulty::Normal)->m_StageIndex, 3001);
    EXPECT_FALSE(m_Data->FindepicDungeonData(1, NLevelOfDifficulty::Epic));  // dangling stage id
    EXPECT_FALSE(m_Data->FindepicDungeonData(1, NLevelOfDifficulty::Easy));
    EXPECT_FALSE(m_Data->FindepicDungeonData(2, NLevelOfDifficulty::Normal));
    // Epic costs less than Hell: the price climbs by 10 through Easy, Normal, Epic and Hell.
    struct Case {
        NLevelOfDifficulty difficulty;
        int points;
    } cases[] = {{NLevelOfDifficulty::Easy, 50},
                 {NLevelOfDifficulty::Normal, 60},
                 {NLevelOfDifficulty::Epic, 70},
                 {NLevelOfDifficulty::Hell, 80}};
    for (const Case& c : cases) {
        EXPECT_EQ(NDataManager::GetEpicDungeonChargePoint(c.difficulty), c.points);
    }
}

TEST_F(StageRecordsTest, ScenePathsAndWaveRewards) {
    NStageData stage = Stage(1, W1, 1, 1);
    stage.m_StageScenePath1 = 12;
    // The second path stays unset and is left out of the list. 12 and 15 become neighbours, so a
    // position in the list is not the number in the field's name.
    stage.m_StageScenePath3 = 15;
    stage.m_WaveRewardId4 = 6001;
    EXPECT_EQ(stage.StageScenePathList(), (std::vector<int>{12, 15}));
    EXPECT_EQ(stage.GetStageScenePath(2), "");
    NRewardData reward;
    reward.m_RewardIndex = 6001;
    // The stage holds just the id 6001; the reward row has to be in the manager's table for the id
    // to lead anywhere.
    testsupport::SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, {reward},
                              &NRewardData::m_RewardIndex);
    // The index counts from 0 while the fields count from 1, so index 3 reads m_WaveRewardId4.
    // Index 0 stands for an id left unset, and it answers null, as index 4 does.
    EXPECT_TRUE(stage.WaveRewardData(3));
    EXPECT_FALSE(stage.WaveRewardData(4));
    EXPECT_FALSE(stage.WaveRewardData(0));
    EXPECT_FALSE(stage.RewardData());  // id 0
}

TEST_F(StageRecordsTest, StageNamesByGameMode) {
    // Adventure names print Hell and Epic alike as "[Epic]". Story names use the world's
    // enumerator and the chapter number, with no chapter name. Raid names are the bare chapter
    // name, empty when no chapter row has the number. Chapter 4 is found for a World1 stage
    // although its row says World2, so the name goes by chapter number alone.
    struct Case {
        NStageData stage;
        std::string name;
    } cases[] = {
        {Stage(1, W1, 3, 5, NLevelOfDifficulty::Hell), "Chapter_Name_3[Epic]3-5"},
        {Stage(1, W1, 3, 5, NLevelOfDifficulty::Epic), "Chapter_Name_3[Epic]3-5"},
        {Stage(1, W1, 1, 2, NLevelOfDifficulty::Easy), "Chapter_Name_1[Easy]1-2"},
        {Stage(1, W1, 2, 1, NLevelOfDifficulty::Normal, NGameMode::CrystalDungeon),
         "Chapter_Name_2 Crystal Dungeon[[[FFEB04]Normal[-]]"},
        {Stage(1, NAdvStageDepth::WorldStory1, 3, 1, NLevelOfDifficulty::Easy, NGameMode::Story),
         "WorldStory1_3"},
        {Stage(1, W1, 9, 1, NLevelOfDifficulty::Easy, NGameMode::Raid), ""},
        {Stage(1, W1, 4, 1, NLevelOfDifficulty::Easy, NGameMode::Raid), "Chapter_Name_4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.stage.GetStageName(), c.name) << eng::EnumName(c.stage.m_GameMode);
    }
    // A label prints the crystal dungeon's bracket and reads the name's colour.
    const std::string crystal =
        Stage(1, W1, 2, 1, NLevelOfDifficulty::Normal, NGameMode::CrystalDungeon).GetStageName();
    // The doubled "[[" prints one bracket, "[FFEB04]" starts the colour, "[-]" ends it, and the
    // last "]" is plain text.
    EXPECT_EQ(eng::GuiLabel::StripMarkup(crystal), "Chapter_Name_2 Crystal Dungeon[Normal]");
    // Piece 0 is the text before the colour tag, so the coloured word is piece 1.
    EXPECT_EQ(eng::GuiLabel::ParseMarkup(crystal, eng::Color::White())[1].text, "Normal");
    EXPECT_EQ(Stage(1, W1, 3, 5, NLevelOfDifficulty::Hell).GetStageNameOnlyDifficulty(), "[Epic]3-5");
    // Max is not a playable difficulty and has no name, so the answer is the empty text.
    EXPECT_EQ(Stage(1, W1, 1, 1, NLevelOfDifficulty::Max).GetLevelOfDifficultyName(true), "");
}

TEST_F(StageRecordsTest, DailyDungeonNamesTheDayOfTheStageTried) {
    // The name is read through this component, so it has to exist before GetStageName is called.
    auto* instance = eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>();
    // The days follow from the ids: four stages a day starting with 7001 on Monday. 7005 is one
    // step on (Tuesday), 7025 six steps (Sunday), and 7029 seven, which wraps to Monday. Epic
    // reads "Hard" here, unlike in adventure names.
    struct Case {
        int stageId;
        NLevelOfDifficulty difficulty;
        std::string name;
    } cases[] = {
        {7001, NLevelOfDifficulty::Easy, "Monday dungeon-[80FF80]Easy[-]"},
        {7025, NLevelOfDifficulty::Epic, "Sunday dungeon-[FF8200]Hard[-]"},
        {7029, NLevelOfDifficulty::Hell, "Monday dungeon-[FF0000]Hell[-]"},
        {7005, NLevelOfDifficulty::Normal, "Tuesday dungeon-[FFEB04]Normal[-]"},
    };
    // This row is Easy and stays the same for all cases; the day and the difficulty expected below
    // come from the tried stage.
    NStageData row = Stage(6101, W1, 1, 1, NLevelOfDifficulty::Easy, NGameMode::DailyDungeon);
    for (const Case& c : cases) {
        instance->TryGameData().SetTryStageData(
            std::make_shared<NStageData>(Stage(c.stageId, W1, 1, 1, c.difficulty, NGameMode::DailyDungeon)));
        EXPECT_EQ(row.GetStageName(), c.name) << c.stageId;
    }
}

TEST(StageRowTest, EpicRangeDecksAndDifficultyParsers) {
    // The range is 3000 to 4000 with both ends included, and the id alone decides, since the other
    // fields keep their defaults.
    struct Case {
        int id;
        bool epic;
    } epics[] = {{2999, false}, {3000, true}, {4000, true}, {4001, false}};
    for (const Case& c : epics) {
        NStageData stage;
        stage.m_StageIndex = c.id;
        EXPECT_EQ(stage.CheckEpic(), c.epic) << c.id;
    }
    NStageData view;
    view.m_GameMode = NGameMode::GameView;
    EXPECT_EQ(view.GetDeckTroopType(), TroopType::None);
    // The two parsers do not accept the same words: the raid one takes lower-case "epic", the
    // daily-dungeon one answers Easy for it. They cannot be swapped.
    EXPECT_EQ(NRaidRewardData::StrToNDifficultyType("epic"), NLevelOfDifficulty::Epic);
    EXPECT_EQ(NDailyDungeonStageData::StrToNDifficultyType("epic"), NLevelOfDifficulty::Easy);

    NDailyDungeonData daily;
    daily.DayOfWeek = NDayOfWeek::Saturday;
    EXPECT_EQ(daily.GetDayOfWeekNS(), "Saturday");
    // 9 is no day of the week; the answer has to be the empty text.
    daily.DayOfWeek = static_cast<NDayOfWeek>(9);
    EXPECT_EQ(daily.GetDayOfWeekNS(), "");
    NDailyDungeonStageData stage;
    // The result is a prefix plus the enumerator's name, not a text for display like "Hard" above.
    stage.difficulty = NLevelOfDifficulty::Epic;
    EXPECT_EQ(stage.GetDifficultyNs(), "Difficulty_Epic");
}

}  // namespace

namespace {

// A fixture without rows: StageRecordsTest would fill the tables before the files could be read.
class BrokenStagePackTest : public testsupport::TableFixture {};

// Downloaded campaign tables with dangling ids, unknown names and out-of-range values: the rows load with
// logged defaults and every query answers null, 0 or the empty text.
TEST_F(BrokenStagePackTest, DanglingIdsAndUnknownNamesNeverCrash) {
    m_Data->m_StageDataPaths = {"bundle/xml/Stage.xml"};
    m_Data->m_ChapterDataPaths = {"bundle/xml/Chapter.xml"};
    m_Data->m_WorldDataPaths = {"bundle/xml/World.xml"};
    m_Data->m_RewardDataPaths = {"bundle/xml/Reward.xml"};
    m_Data->m_xmlEpicDungeonDataPath = {"bundle/xml/EpicDungeon.xml"};
    // An empty table rather than an absent one, so the reward ids below dangle without a missing
    // file being involved.
    WriteTable("xml/Reward.xml", "");
    WriteTable("xml/World.xml", "<World><id>1</id><worldName>W</worldName></World>");
    // Chapter 2 names World2, for which World.xml has no row.
    WriteTable("xml/Chapter.xml",
               "<Chapter><id>1</id><world>World1</world><chapter>1</chapter></Chapter>"
               "<Chapter><id>2</id><world>World2</world><chapter>2</chapter></Chapter>");
    // Each stage breaks something else: the first has an unknown difficulty name and dangling
    // reward, wave and cut-scene ids, the second a difficulty number out of range and an unknown
    // mode, the third an unknown world.
    WriteTable(
        "xml/Stage.xml",
        "<Stage><id>1</id><world>World1</world><chapter>1</chapter><slot>1</slot>"
        "<levelOfDifficulty>Nightmare</levelOfDifficulty><gameMode>Adventure</gameMode>"
        "<rewardId>4242</rewardId><waveRewardList>77,88</waveRewardList><startCutScene>99</startCutScene>"
        "</Stage>"
        "<Stage><id>2</id><world>World1</world><chapter>1</chapter><slot>2</slot>"
        "<levelOfDifficulty>7</levelOfDifficulty><gameMode>Picnic</gameMode></Stage>"
        "<Stage><id>3</id><world>World9</world><chapter>2</chapter><slot>1</slot>"
        "<levelOfDifficulty>Easy</levelOfDifficulty><gameMode>Adventure</gameMode></Stage>");
    WriteTable("xml/EpicDungeon.xml",
               "<EpicDungeon><id>1</id><epicDungeon><DungeonInfo><type>Easy</type><stageId>3999</stageId>"
               "</DungeonInfo></epicDungeon></EpicDungeon>");

    std::shared_ptr<const NStageData> first = m_Data->FindStageData(1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->RewardData());
    EXPECT_FALSE(first->WaveRewardData(0));
    EXPECT_FALSE(first->StartCutScene());
    EXPECT_EQ(m_Data->FindStageData(2)->m_GameMode, NGameMode::None);
    EXPECT_TRUE(Logged("StrToGameMode Error, Can not find Picnic"));
    // An unknown mode became None above, and None has no naming rule, so the name is empty.
    EXPECT_EQ(m_Data->FindStageData(2)->GetStageName(), "");
    // A stage of an unknown world finds no chapter and is filed nowhere.
    EXPECT_EQ(m_Data->GetLastStageIndex(2, NLevelOfDifficulty::Easy, NAdvStageDepth::World1), 0);
    // Chapter 2's row says World2, but no world row and no filed stage tie it there, so the World1
    // fallback answers.
    EXPECT_EQ(m_Data->GetAdvStageDepth(2), NAdvStageDepth::World1);
    EXPECT_TRUE(Logged("World9"));
    EXPECT_FALSE(m_Data->FindStageData(1, 2, NLevelOfDifficulty::Easy));
    // 7, -1 and 9 lie outside the named difficulties. The queries have to answer null or 0 for
    // them instead of using them to pick a list.
    EXPECT_FALSE(m_Data->FindStageData(1, 1, static_cast<NLevelOfDifficulty>(7)));
    EXPECT_FALSE(m_Data->FindStageData(1, 1, 1, static_cast<NLevelOfDifficulty>(-1)));
    EXPECT_EQ(m_Data->GetLastStageIndex(NAdvStageDepth::World1, static_cast<NLevelOfDifficulty>(9)), 0);
    EXPECT_FALSE(m_Data->FindepicDungeonData(1, NLevelOfDifficulty::Easy));
}

}  // namespace
