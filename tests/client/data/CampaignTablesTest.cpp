/*
 * Checks how NDataManager reads the campaign tables, from two directions. Some tests call
 * LoadXmlList and compare the sample pack's stages, chapters, dungeons and rewards with fixed
 * numbers. Others write a few rows into a bundle folder, put the returned key into one of the
 * manager's path lists, and look a row up. The lookup itself triggers the read, so paths and any
 * log capture must be in place before the first Find call on a table. The last test calls the
 * text-to-enum converters directly and needs no manager.
 */
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/modes/daily/NDailyObjectGui.h"
#include "client/data/NCardData.h"
#include "client/data/NChapterData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NDailyDungeonData.h"
#include "client/data/NDataManager.h"
#include "client/data/NEpicDungeonData.h"
#include "client/data/NGuildDungeonData.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/data/NItemData.h"
#include "client/data/NInvadeRankPointData.h"
#include "client/data/NQuestData.h"
#include "client/data/NRaidInfoData.h"
#include "client/data/NRaidRewardData.h"
#include "client/data/NRewardData.h"
#include "client/data/NRewardPvpData.h"
#include "client/data/NStageData.h"
#include "client/data/NStoryData.h"
#include "client/data/NTowerData.h"
#include "client/data/NTutoData.h"
#include "client/data/NWorldData.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBuiltinText.h"
#include "engine/codec/BinarySnapshot.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using eng::LogLevel;

// A table manager with a loader; Fixture() writes table files into a bundle folder of the test's own.
class CampaignTablesTest : public testsupport::FrameTest {
protected:
    // The base class sets up first, since the objects created here belong to the running test. The
    // loader is reached through a static instance, so one is created only if none exists yet,
    // while each test gets a new data manager.
    void SetUp() override {
        FrameTest::SetUp();
        if (!AssetLoader::sm_Instance) {
            eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
        }
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    }
    // Undoes the setup in reverse: the folder was made after the base class was set up, so it is
    // released before the base class is torn down.
    void TearDown() override {
        m_Bundle.reset();
        FrameTest::TearDown();
    }
    // Writes bundle/xml/NAME.xml holding the rows and returns its key.
    std::string Fixture(const std::string& name, const std::string& rows) {
        // The caller passes just the row elements and this adds the declaration and the root
        // around them. The name becomes the file name, so two tables in one test need different
        // names, as QuestA and QuestB have, or the second would be written to the first one's
        // path.
        return WriteFile(name + ".xml",
                         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Table>\n" + rows + "\n</Table>\n");
    }
    // The folder is written relative to the bundle root, while the manager's path lists hold keys
    // with the bundle prefix. "Stage.bytes" is thus written as "xml/Stage.bytes" and returned as
    // "bundle/xml/Stage.bytes".
    std::string WriteFile(const std::string& file, const std::string& bytes) {
        // The folder is created at the first write, so a test that reads the sample pack makes
        // none, and several fixtures in one test share the same folder.
        if (!m_Bundle) {
            m_Bundle = std::make_unique<testsupport::BundleFolder>();
        }
        m_Bundle->Write("xml/" + file, bytes);
        return "bundle/xml/" + file;
    }

    std::unique_ptr<testsupport::BundleFolder> m_Bundle;
    // A plain pointer to the component created in SetUp; the fixture does not delete it.
    NDataManager* m_Data = nullptr;
};

// ---- the sample pack ----

TEST_F(CampaignTablesTest, SamplePackReadsEveryCampaignTable) {
    m_Data->LoadXmlList();
    // This has to come before the first stage lookup. LoadXmlList fills in the paths but leaves
    // the stage rows unread, and a complete read of the stages empties this list again.
    ASSERT_FALSE(m_Data->m_StageDataPaths.empty());

    std::shared_ptr<const NStageData> stage = m_Data->FindStageData(1);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->m_NeedCrystal, 5);
    // The row stores a path id, here 51, and GetStageScenePath turns the id in the given slot into
    // the scene's key.
    EXPECT_EQ(stage->m_StageScenePath0, 51);
    EXPECT_EQ(stage->GetStageScenePath(0), "bundle/scene/stage/sceneStage101001");
    EXPECT_EQ(stage->m_World, NAdvStageDepth::World1);
    EXPECT_EQ(stage->m_GameMode, NGameMode::Adventure);
    EXPECT_EQ(stage->m_WaveRewardId1, 6002);
    ASSERT_TRUE(stage->m_SpawnWaveTroop1);
    EXPECT_EQ(stage->m_SpawnWaveTroop1->m_Troop1, 4512);
    EXPECT_EQ(stage->m_SpawnWaveTroop1->m_Trap0, 4301);
    // Wave slots are optional and fill from 0, so an empty slot 2 means that this stage plays two
    // waves.
    EXPECT_FALSE(stage->m_SpawnWaveTroop2);
    ASSERT_TRUE(stage->m_OverrideDeck0);
    EXPECT_EQ(stage->m_OverrideDeck0->m_CardIndex, 1003);
    EXPECT_TRUE(stage->m_OverrideDeck0->m_Once);

    // The stage info files the adventure stages under chapter 1 of world 1 (its 10 slots at Easy and Normal,
    // 9 at Epic, whose crystal slot is the crystal dungeon's); other modes stay out.
    std::shared_ptr<const NChapterData> chapter = m_Data->FindChapterData(1);
    ASSERT_TRUE(chapter);
    ASSERT_TRUE(chapter->m_StageList[0]);
    ASSERT_EQ(chapter->m_StageList[0]->size(), 10u);
    // The list position is zero-based and the stage number one-based, so position 2 of chapter 1
    // at Easy is stage 3.
    EXPECT_EQ((*chapter->m_StageList[0])[2]->m_StageIndex, 3);
    ASSERT_TRUE(chapter->m_StageList[1]);
    // Normal follows Easy of the world's three chapters.
    EXPECT_EQ((*chapter->m_StageList[1])[0]->m_StageIndex, 31);
    ASSERT_TRUE(chapter->m_StageList[2]);
    EXPECT_EQ(chapter->m_StageList[2]->size(), 9u);
    // The lists are indexed by the difficulty's number, Easy 0 to Hell 3. The campaign has no Hell
    // stages, and a difficulty without stages has no list at all instead of an empty one.
    EXPECT_FALSE(chapter->m_StageList[3]);
    ASSERT_EQ(chapter->m_StarReward03.size(), 5u);
    EXPECT_EQ(chapter->m_StarReward03[0].star, 3);
    EXPECT_EQ(chapter->m_StarReward03[0].reward_id, 130121);
    EXPECT_EQ(chapter->m_StarReward03[4].star, 24);
    std::shared_ptr<const NWorldData> world = m_Data->FindWorldDataMap(1);
    ASSERT_TRUE(world);
    // Chapter 2 holds the battle stages 11 to 13; world 1 holds chapters 1 to 3 (the guild opens with chapter
    // 3 of world 1), world 2 chapters 4 to 6.
    ASSERT_EQ(world->m_ChapterList.size(), 3u);
    // Comparing shared pointers compares addresses, so this demands that the world list hold the
    // very chapter object that the lookup returns. A copy with equal fields would fail.
    EXPECT_EQ(world->m_ChapterList[0], chapter);
    EXPECT_EQ(world->m_ChapterList[1], m_Data->FindChapterData(NAdvStageDepth::World1, 2));
    ASSERT_TRUE(world->m_ChapterList[1]->m_StageList[0]);
    EXPECT_EQ((*world->m_ChapterList[1]->m_StageList[0])[0]->m_StageIndex, 11);
    EXPECT_EQ(world->m_ChapterList[2], m_Data->FindChapterData(3));
    ASSERT_EQ(m_Data->FindWorldDataMap(2)->m_ChapterList.size(), 3u);
    EXPECT_EQ(m_Data->FindWorldDataMap(2)->m_ChapterList[0], m_Data->FindChapterData(4));
    EXPECT_EQ(m_Data->FindChapterData(NAdvStageDepth::World1, 1), chapter);

    std::shared_ptr<const NQuestData> quest = m_Data->FindQuestDataMap(1);
    ASSERT_TRUE(quest);
    // Again a comparison by address: the quest must be linked to the stage table's own row, not to
    // a copy of it.
    EXPECT_EQ(quest->m_StageData, stage);
    ASSERT_TRUE(quest->m_SelectRewardList);
    EXPECT_EQ((*quest->m_SelectRewardList)[1].m_Count, 2);
    ASSERT_TRUE(quest->m_NeedQuestTalk);
    EXPECT_EQ((*quest->m_NeedQuestTalk)[0].m_CutSceneId, 1);
    // A quest without talk entries leaves the optional list unset, so code that reads it must test
    // it before using it, as the assertion on quest 1 does.
    EXPECT_FALSE(m_Data->FindQuestDataMap(2)->m_NeedQuestTalk);
    EXPECT_EQ(m_Data->FindQuestDataMap(2)->m_NeedCardGroupList, (std::vector<int>{1, 2}));
    EXPECT_EQ(m_Data->GetQuestDataList(1).size(), 2u);

    std::shared_ptr<const NStoryData> story = m_Data->FindStoryDataMap(81001);
    ASSERT_TRUE(story);
    EXPECT_EQ(story->m_LockHeros0, 1007);
    EXPECT_EQ(story->m_NeedHeros1, 1003);
    EXPECT_EQ(story->m_Atlas, 66);

    std::shared_ptr<const NCutSceneData> cut = m_Data->FindCutSceneData(1);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->m_CardGroupList, (std::vector<int>{1, 2}));
    ASSERT_EQ(cut->m_CutStepList.size(), 2u);
    EXPECT_FLOAT_EQ(cut->m_CutStepList[0].m_Duration, 2.5f);
    ASSERT_EQ(cut->m_CutStepList[0].m_CutTextList.size(), 1u);
    EXPECT_EQ(cut->m_CutStepList[0].m_CutTextList[0].m_VoicePath, 64);
    ASSERT_EQ(cut->m_CutStepList[0].m_CutSyncList.size(), 1u);
    EXPECT_EQ(cut->m_CutStepList[0].m_CutSyncList[0].m_ObjName, "Hero01");
    EXPECT_EQ(m_Data->FindCutSceneData(2)->m_ScenePathId, 0);

    std::shared_ptr<const NTutoData> tuto = m_Data->FindTutoData(1);
    ASSERT_TRUE(tuto);
    EXPECT_EQ(tuto->m_TutoNameNs, "Tuto_Name_0001");
    ASSERT_EQ(tuto->m_TutoStepList.size(), 2u);
    EXPECT_EQ(tuto->m_TutoStepList[1].m_GuiPath, "bundle/gui/tutorial/TutoStep04.prefab");
    EXPECT_EQ(m_Data->DATA_TUTODATA_MAP().Size(), 27u);

    EXPECT_EQ(m_Data->FindInvadeDefenceToolDataByCardIndex(9111)->m_Index, 2);
    EXPECT_FALSE(m_Data->FindInvadeDefenceToolDataByCardIndex(1001));
    EXPECT_EQ(m_Data->FindInvadeDefenceToolData(2)->m_Level, 2);
    // A base without tools owns the first grade of each sample tool, and each grows through six grades.
    const std::vector<NetInvadeWeapon> tools = NInvadeInven::DefaultWeapons();
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[0].weapon_idx, 1u);
    EXPECT_EQ(tools[1].weapon_idx, 2u);
    EXPECT_EQ(tools[1].lv, 1);
    for (int grade = 1; grade <= 6; ++grade) {
        ASSERT_TRUE(NInvadeInven::FindCardData(1, grade)) << grade;
        // The card index encodes tool and grade: tool 1 runs from 9101 to 9106 and tool 2 from
        // 9111 to 9116. A grade past the sixth has no row, which the check after the loop pins
        // down.
        EXPECT_EQ(NInvadeInven::FindCardData(1, grade)->m_CardIndex, 9100 + grade);
        EXPECT_EQ(NInvadeInven::FindCardData(2, grade)->m_CardIndex, 9110 + grade);
    }
    EXPECT_FALSE(NInvadeInven::FindCardData(1, 7));
    EXPECT_EQ(NDataManager::FindInvadeTierByLP(150), Tier::Brons_1);
    EXPECT_EQ(NDataManager::FindInvadeTierGroupByLP(800), TierGroup::Gold);

    std::shared_ptr<const NTowerData> tower = m_Data->FindTowerData(1);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->m_Attribute, NAttribute::Fire);
    EXPECT_EQ(tower->m_AngelStageBegin, 5100);
    ASSERT_TRUE(m_Data->FindStageData(tower->m_AngelStageBegin + 1));

    const auto& daily = m_Data->DATA_DAILY_DUNGEON_LIST();
    // A dungeon a weekday, Monday first, each at the four difficulties.
    ASSERT_EQ(daily.size(), 7u);
    EXPECT_EQ(daily[0]->DayOfWeek, NDayOfWeek::Monday);
    EXPECT_EQ(daily[6]->DayOfWeek, NDayOfWeek::Sunday);
    ASSERT_EQ(daily[0]->stageData.size(), 4u);
    EXPECT_EQ(daily[0]->stageData[3].difficulty, NLevelOfDifficulty::Hell);
    // Ten floors a tower, counted from 0: floor f is the stage begin + f.
    for (int floor = 0; floor < 10; ++floor) {
        EXPECT_TRUE(m_Data->FindStageData(tower->m_AngelStageBegin + floor)) << floor;
        EXPECT_TRUE(m_Data->FindStageData(tower->m_DragonStageBegin + floor)) << floor;
    }
    // The first floor past the end must be missing, which fixes the height at exactly ten. For the
    // Angel tower, starting at 5100, the floors are 5100 to 5109 and 5110 must not exist.
    EXPECT_FALSE(m_Data->FindStageData(tower->m_AngelStageBegin + 10));
    EXPECT_FALSE(m_Data->FindStageData(tower->m_DragonStageBegin + 10));
    EXPECT_TRUE(m_Data->FindStageData(4999)) << "the practice battle's stage";
    EXPECT_EQ(daily[0]->stageData[1].difficulty, NLevelOfDifficulty::Normal);
    EXPECT_TRUE(m_Data->FindStageData(daily[0]->stageData[1].stageId));

    std::shared_ptr<const NEpicDungeonData> epic = m_Data->FindEpicDungeonData(1);
    ASSERT_TRUE(epic);
    ASSERT_EQ(epic->m_DungeonDataList.size(), 3u);
    EXPECT_EQ(epic->m_DungeonDataList[1].m_StageIndex, 3002);
    EXPECT_EQ(epic->m_DungeonDataList[2].m_LevelOfDifficulty, NLevelOfDifficulty::Epic);

    std::shared_ptr<const NRaidInfoData> raid = m_Data->FindRaidInfoData(1);
    ASSERT_TRUE(raid);
    EXPECT_EQ(raid->m_Attribute, NAttribute::Dark);
    // The raid row refers to its battle by stage index, so this follows the reference into the
    // stage table and checks that it lands on a raid stage.
    EXPECT_EQ(m_Data->FindStageData(raid->m_StageIdx)->m_GameMode, NGameMode::Raid);
    const auto& rewards = m_Data->DATA_RAID_REWARD_MAP();
    ASSERT_EQ(rewards.at(NLevelOfDifficulty::Easy).size(), 2u);
    EXPECT_EQ(rewards.at(NLevelOfDifficulty::Easy)[1]->m_ValueMax, 100u);

    std::shared_ptr<const NGuildDungeonData> guild = m_Data->FindGuildDungeonData(1);
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->m_StageIndex2, 8101);
    // The guild row's stage list is spread over numbered slots, and 0 marks a slot that the list
    // does not reach.
    EXPECT_EQ(guild->m_StageIndex3, 0);

    // Checked last on purpose: tables are read by the lookups above, so asking right after
    // LoadXmlList would miss failures in tables not yet read.
    EXPECT_FALSE(m_Data->HasLoadFailures());
}

// ---- the stage table ----

// The campaign is numbered from 1 in the order of play: world by world, each at Easy (its chapters in order,
// their slots in order), then Normal, then Epic (slots 1 to 9: the crystal slot is the dungeon's), so the
// progress climbs stage by stage and every world is open.
TEST_F(CampaignTablesTest, SamplePackNumbersTheCampaignInTheOrderOfPlay) {
    m_Data->LoadXmlList();
    ASSERT_TRUE(m_Data->FindStageData(1));
    // The counter runs through all three worlds without a reset, so a gap, a repeat or a swapped
    // stage shows up at the first wrong slot. Each world adds 30 Easy, 30 Normal and 27 Epic
    // stages, 87 in all.
    int next = 1;
    for (int world = 1; world <= 3; ++world) {
        std::shared_ptr<const NWorldData> row = m_Data->FindWorldDataMap(world);
        ASSERT_TRUE(row) << world;
        EXPECT_FALSE(row->m_LockWorkd) << world;
        ASSERT_EQ(row->m_ChapterList.size(), 3u) << world;
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            for (int c = 0; c < 3; ++c) {
                // Chapter numbers run on from world to world, three to each. For world 2 and c = 0
                // this gives 3 * 1 + 0 + 1 = 4.
                const int chapter = 3 * (world - 1) + c + 1;
                ASSERT_EQ(row->m_ChapterList[static_cast<std::size_t>(c)]->m_Chapter, chapter);
                const auto& list = row->m_ChapterList[static_cast<std::size_t>(c)]->m_StageList[difficulty];
                ASSERT_TRUE(list) << chapter << " " << difficulty;
                ASSERT_EQ(list->size(), difficulty == 2 ? 9u : 10u) << chapter << " " << difficulty;
                for (std::size_t slot = 0; slot < list->size(); ++slot) {
                    EXPECT_EQ((*list)[slot]->m_StageIndex, next)
                        << chapter << " " << difficulty << " " << slot;
                    EXPECT_EQ((*list)[slot]->m_Slot, static_cast<int>(slot) + 1);
                    ++next;
                }
            }
        }
        // The counter already points at the next stage, so the world's last Epic stage is one
        // less: 87, 174 and 261 for the three worlds.
        EXPECT_EQ(m_Data->GetLastStageIndex(static_cast<NAdvStageDepth>(world), NLevelOfDifficulty::Epic),
                  next - 1);
    }
    EXPECT_EQ(next - 1, 261);
    // Each chapter's crystal dungeon is the epic-dungeon row of its number, three steps in the dungeon range.
    for (int chapter = 1; chapter <= 9; ++chapter) {
        std::shared_ptr<const NStageData> step =
            m_Data->FindepicDungeonData(chapter, NLevelOfDifficulty::Epic);
        ASSERT_TRUE(step) << chapter;
        // Each chapter takes three consecutive numbers above 3000, and Epic is the third step.
        // Chapter 1 thus ends at 3003 and chapter 9 at 3027.
        EXPECT_EQ(step->m_StageIndex, 3000 + 3 * chapter) << chapter;
        EXPECT_EQ(step->m_GameMode, NGameMode::CrystalDungeon);
        EXPECT_EQ(step->m_Chapter, chapter);
    }
}

// Every content lock names a campaign stage, which the progress reaches by playing; the lock's message names
// its place on the map.
TEST_F(CampaignTablesTest, EveryContentUnlockStageIsACampaignStage) {
    using Lock = NConstantsCS::ContentsLock_Tarn;
    m_Data->LoadXmlList();
    // A range loop over a braced list needs one element type, so each lock constant is turned into
    // a plain int first. A new content lock has to be added to this list by hand to be covered.
    for (int stage : {int{Lock::infiTowerStage}, int{Lock::dragonTowerStage}, int{Lock::pvpStage},
                      int{Lock::dailyStage}, int{Lock::raidStageEasy}, int{Lock::raidStageNormal},
                      int{Lock::raidStageHard}, int{Lock::roadStage}, int{Lock::invadeStage},
                      int{Lock::deathTowerStage}, int{Lock::ArenaStage}, int{Lock::guildCreateStage}}) {
        SCOPED_TRACE(stage);
        std::shared_ptr<const NStageData> row = m_Data->FindStageData(stage);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->m_GameMode, NGameMode::Adventure);
        EXPECT_NE(row->m_Chapter, 0);
    }
}

// The story world holds its chapter of story stages from the story offset on; the first one's story row is
// keyed by its index, asks for an early campaign stage and for heroes of the pack.
TEST_F(CampaignTablesTest, SamplePackHoldsAStoryToPlay) {
    m_Data->LoadXmlList();
    ASSERT_TRUE(m_Data->FindStageData(NConstantsCS::StoryDefine::StageOffset + 1));
    // Looks the stage up by its place on the map instead of its index. Both ways must lead to the
    // same row, which the index check below confirms.
    std::shared_ptr<const NStageData> first =
        m_Data->FindStageData(static_cast<int>(NAdvStageDepth::WorldStory1), 1, 1, NLevelOfDifficulty::Easy);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_StageIndex, NConstantsCS::StoryDefine::StageOffset + 1);
    EXPECT_EQ(first->m_GameMode, NGameMode::Story);
    EXPECT_TRUE(m_Data->FindStageData(NConstantsCS::StoryDefine::StageOffset + 2));
    std::shared_ptr<const NStoryData> story = m_Data->FindStoryDataMap(first->m_StageIndex);
    ASSERT_TRUE(story);
    std::shared_ptr<const NStageData> need = m_Data->FindStageData(story->m_NeedAdv);
    ASSERT_TRUE(need);
    EXPECT_EQ(need->m_GameMode, NGameMode::Adventure);
    for (int hero : story->NeedHeros()) {
        // A hero slot holding 0 is unused and needs no card; any other value must name a card of
        // the pack, or the story could ask for a hero that has no data.
        EXPECT_TRUE(hero == 0 || m_Data->FindCardData(hero)) << hero;
    }
}

// With no paths listed, loading does nothing and must not mark the table as loaded. If it did, the
// later lookup would skip the read and stage 7 would stay missing. After a complete read the flag
// is set and the list is emptied.
TEST_F(CampaignTablesTest, StageWaitsForItsPathListThenReads) {
    m_Data->LoadStageData();
    EXPECT_FALSE(m_Data->m_StageDataLoad);
    m_Data->m_StageDataPaths = {Fixture("Stage", "<r><id>7</id></r>")};
    EXPECT_TRUE(m_Data->FindStageData(7));
    EXPECT_TRUE(m_Data->m_StageDataLoad);
    EXPECT_TRUE(m_Data->m_StageDataPaths.empty());
}

// One table with five rows covers the field rules: lists longer and shorter than their slots,
// numbers out of range, empty elements, padded names, foreign elements and a repeated id. All rows
// are read by the first lookup, so the log checks further down may refer to rows that have not
// been looked up yet.
TEST_F(CampaignTablesTest, StageFieldsFollowTheirRules) {
    m_Data->m_StageDataPaths = {Fixture("Stage", R"(
<r><id>1</id><stagePathList>1,2,3,4,5,6,7</stagePathList><skillLevel>300</skillLevel><world></world>
  <gameMode> Raid </gameMode>
  <waveRewardList>
    <waveReward><wave>5</wave><rewardId>9</rewardId></waveReward>
    <waveReward><wave>2</wave></waveReward>
    <waveReward><wave>3</wave><rewardId>6003</rewardId></waveReward>
  </waveRewardList>
  <waveRewardList><waveReward><wave>1</wave><rewardId>1</rewardId></waveReward></waveRewardList>
  <spawnTroopList>
    <spawnTroop><troopList>11</troopList></spawnTroop>
    <other><troopList>99</troopList></other>
    <spawnTroop><troopList>12,13</troopList><wavePurpose>Protect</wavePurpose></spawnTroop>
    <spawnTroop><troopList>14</troopList></spawnTroop>
    <spawnTroop><troopList>15</troopList></spawnTroop>
  </spawnTroopList>
</r>
<r><id>2</id><stagePathList>8,9</stagePathList><skillLevel>-1</skillLevel><levelOfDifficulty></levelOfDifficulty></r>
<r><id>3</id><stagePathList></stagePathList><levelOfDifficulty>Hell</levelOfDifficulty></r>
<r><id>4</id><spawnTroopList></spawnTroopList></r>
<r><id>1</id><needCrystal>99</needCrystal></r>)")};
    // Must exist before the first lookup, because the messages are logged while the table is read.
    // Writing the fixture above does not read it.
    eng::testing::LogCapture log;
    std::shared_ptr<const NStageData> first = m_Data->FindStageData(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_StageScenePath0, 1);
    EXPECT_EQ(first->m_StageScenePath4, 5);
    // The skill level is kept whole; the value out of a byte's range is reported.
    EXPECT_EQ(first->m_SkillLevel, 300);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "skillLevel 300"));
    // An empty world element yields None, while the padded game mode below is trimmed before its
    // name is matched.
    EXPECT_EQ(first->m_World, NAdvStageDepth::None);
    EXPECT_EQ(first->m_GameMode, NGameMode::Raid);
    // Wave 1 is listed only in a second waveRewardList, and just the first such list counts, so
    // its reward stays 0.
    EXPECT_EQ(first->m_WaveRewardId1, 0);
    // Wave 2 is listed without a reward id and gets -1. That keeps it apart from a wave which is
    // not listed at all, such as wave 4, which stays at 0.
    EXPECT_EQ(first->m_WaveRewardId2, -1);
    EXPECT_EQ(first->m_WaveRewardId3, 6003);
    EXPECT_EQ(first->m_WaveRewardId4, 0);
    ASSERT_TRUE(first->m_SpawnWaveTroop1 && first->m_SpawnWaveTroop2);
    EXPECT_EQ(first->m_SpawnWaveTroop0->m_Troop0, 11);
    // Elements with another name are skipped without using up a slot. The troop 99 entry is
    // ignored, so the second spawnTroop, with troops 12 and 13, becomes wave 1.
    EXPECT_EQ(first->m_SpawnWaveTroop1->m_Troop1, 13);
    EXPECT_EQ(first->m_SpawnWaveTroop1->m_WavePurpose, NWavePurpose::Protect);
    EXPECT_EQ(first->m_SpawnWaveTroop2->m_Troop0, 14);
    // Waves past the three a stage plays, and a stage without any, are named at load.
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Stage row 1: spawnTroopList has 4 waves; a stage plays at most 3"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Stage row 4: spawnTroopList names no wave"));
    EXPECT_EQ(m_Data->FindStageData(4)->SpawnWaveCount(), 0);
    // The first row with an id wins and nothing is merged from later ones: the repeated row 1 sets
    // 99 crystals, yet the stage keeps 0. For stages the repeat is logged as information, not as
    // an error.
    EXPECT_EQ(first->m_NeedCrystal, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "LoadStageData::duplicated stage index 1"));

    std::shared_ptr<const NStageData> second = m_Data->FindStageData(2);
    // A list shorter than the slots fills them from the front and leaves the rest at 0, here 8 and
    // 9 followed by 0.
    EXPECT_EQ(second->m_StageScenePath1, 9);
    EXPECT_EQ(second->m_StageScenePath2, 0);
    EXPECT_EQ(second->m_SkillLevel, -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "skillLevel -1"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<levelOfDifficulty>"));
    // The empty path list comes before the difficulty in row 3 and is logged as an error, yet Hell
    // is still read. A field that fails does not stop the rest of its row or the rows after it.
    EXPECT_EQ(m_Data->FindStageData(3)->m_LevelOfDifficulty, NLevelOfDifficulty::Hell);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<stagePathList>"));
}

// Stages are matched to a chapter by world and chapter number, not by the chapter's row id: row 4
// here describes chapter 3 of World2. Stages 2 and 3 match it, the raid stage 1 is left out
// because of its mode, and stage 4 names a chapter that has no row.
TEST_F(CampaignTablesTest, StageInfoFilesOnlyAdventureAndStoryStages) {
    m_Data->m_ChapterDataPaths = {
        Fixture("Chapter", "<r><id>4</id><world>World2</world><chapter>3</chapter></r>")};
    m_Data->m_WorldDataPaths = {Fixture("World", "<r><id>2</id></r>")};
    m_Data->m_StageDataPaths = {Fixture("Stage", R"(
<r><id>1</id><world>World2</world><chapter>3</chapter><gameMode>Raid</gameMode></r>
<r><id>2</id><world>World2</world><chapter>3</chapter><gameMode>Story</gameMode><levelOfDifficulty>Epic</levelOfDifficulty></r>
<r><id>3</id><world>World2</world><chapter>3</chapter><gameMode>Adventure</gameMode><levelOfDifficulty>Epic</levelOfDifficulty></r>
<r><id>4</id><world>World2</world><chapter>9</chapter><gameMode>Adventure</gameMode></r>)")};
    // No stage has been looked up so far. Asking for the chapter must itself bring in the stages,
    // or its lists would be empty.
    std::shared_ptr<const NChapterData> chapter = m_Data->FindChapterData(4);
    ASSERT_TRUE(chapter && chapter->m_StageList[2]);
    ASSERT_EQ(chapter->m_StageList[2]->size(), 2u);
    EXPECT_EQ((*chapter->m_StageList[2])[0]->m_StageIndex, 2);
    EXPECT_FALSE(chapter->m_StageList[0]);
    EXPECT_EQ(m_Data->FindWorldDataMap(2)->m_ChapterList.size(), 1u);
    // The chapter table keeps its path list after a complete read; the world table empties it.
    EXPECT_FALSE(m_Data->m_ChapterDataPaths.empty());
    EXPECT_TRUE(m_Data->m_WorldDataPaths.empty());
}

// With m_ReadFromBin set, the stage table comes from the .bytes file beside the listed .xml path.
// The .xml file is not written here, so the row can only come from the snapshot. The chapter table
// has no snapshot and is still read from its XML under the same flag.
TEST_F(CampaignTablesTest, StageSnapshotReplacesTheXmlFiles) {
    NStageData row;
    row.m_StageIndex = 42;
    // A value too large for a byte shows that the snapshot keeps the skill level whole, as the XML
    // reader does.
    row.m_SkillLevel = 1000;
    row.m_GameMode = NGameMode::Adventure;
    row.m_World = NAdvStageDepth::World1;
    row.m_Chapter = 1;
    // The optional wave has to be given a value before its fields can be set, and it must come
    // back from the snapshot as present.
    row.m_SpawnWaveTroop0 = NSpawnTroopData{};
    row.m_SpawnWaveTroop0->m_Troop0 = 4501;
    std::string key = WriteFile("Stage.bytes", eng::BinarySnapshot::Write(std::vector<NStageData>{row}));
    m_Data->m_StageDataPaths = {"bundle/xml/Stage.xml"};
    m_Data->m_ChapterDataPaths = {
        Fixture("Chapter", "<r><id>1</id><world>World1</world><chapter>1</chapter></r>")};
    m_Data->m_ReadFromBin = true;
    std::shared_ptr<const NStageData> stage = m_Data->FindStageData(42);
    ASSERT_TRUE(stage && stage->m_SpawnWaveTroop0);
    EXPECT_EQ(stage->m_SkillLevel, 1000);
    EXPECT_EQ(stage->m_SpawnWaveTroop0->m_Troop0, 4501);
    // Rows from a snapshot must be filed under their chapter just like rows from XML, so the mode,
    // world and chapter set above are needed for this check.
    EXPECT_EQ(m_Data->FindChapterData(1)->m_StageList[0]->size(), 1u);
    // The key must equal the listed path with its extension replaced, since that is the name under
    // which the manager looks for the snapshot.
    EXPECT_EQ(key, "bundle/xml/Stage.bytes");
}

// ---- cut-scenes and tutorials ----

TEST_F(CampaignTablesTest, CutSceneStepsTextsAndSyncs) {
    // Row 5 nests lists three levels deep, and the levels treat foreign elements differently. A
    // foreign element among the steps is dropped, while one inside the text or sync list still
    // adds an entry with default values. The second cutStepList and the second row 5 are both
    // ignored.
    m_Data->m_CutSceneDataPaths = {Fixture("CutScene", R"(
<r><id>5</id><scenePathId></scenePathId>
  <cutStepList>
    <other><duration>9</duration></other>
    <cutStep><duration>abc</duration>
      <textList><cutText><text>T1</text><duration>1.5</duration></cutText><line><text>T2</text></line></textList>
      <cutSyncList><cutSync><objName>A</objName><cardGroup></cardGroup></cutSync><x/></cutSyncList>
    </cutStep>
    <cutStep><duration>1,000.5</duration><textList><cutText><duration>abc</duration></cutText></textList><gotoStepId></gotoStepId></cutStep>
  </cutStepList>
  <cutStepList><cutStep/><cutStep/><cutStep/></cutStepList>
</r>
<r><id>5</id><subject>second</subject></r>)")};
    eng::testing::LogCapture log;
    std::shared_ptr<const NCutSceneData> cut = m_Data->FindCutSceneData(5);
    ASSERT_TRUE(cut);
    // An empty scenePathId reads as 0 without an error. The exact error count at the end depends
    // on that.
    EXPECT_EQ(cut->m_ScenePathId, 0);
    EXPECT_TRUE(cut->m_Subject.empty());
    // Two steps remain: the foreign element adds none, and neither do the three steps of the
    // second cutStepList.
    ASSERT_EQ(cut->m_CutStepList.size(), 2u);
    const NCutSceneData::NCutStep& step = cut->m_CutStepList[0];
    EXPECT_FLOAT_EQ(step.m_Duration, 0.0f);
    ASSERT_EQ(step.m_CutTextList.size(), 2u);
    EXPECT_FLOAT_EQ(step.m_CutTextList[0].m_Duration, 1.5f);
    // The text T2 sits in an element not named cutText, so the entry is counted but its text is
    // not read.
    EXPECT_TRUE(step.m_CutTextList[1].m_Text.empty());
    ASSERT_EQ(step.m_CutSyncList.size(), 2u);
    EXPECT_EQ(step.m_CutSyncList[0].m_ObjName, "A");
    // The step's length is read as leniently as the platform reads a number: group separators are taken.
    EXPECT_FLOAT_EQ(cut->m_CutStepList[1].m_Duration, 1000.5f);
    // The step's duration never fails; the text line's does, and so does an empty goto step.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<duration>"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<gotoStepId>"));
    // The exact count proves the lenient cases stayed silent: the first step's unreadable
    // duration, the empty scenePathId and the empty cardGroup log no error.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_FALSE(log.Contains("duplicated"));
}

// A reward id of 0 means no reward. When guiPath is repeated within a step the last one wins, so
// "b" replaces "a". A step element with another name still counts as a step, but its contents are
// not read. Here a repeated id is logged as an error, unlike in the cut-scene table.
TEST_F(CampaignTablesTest, TutorialStepsAndReward) {
    m_Data->m_TutoDataPaths = {Fixture("Tuto", R"(
<r><id>1</id><rewardId>0</rewardId>
  <tutoStepList><tutoStep><guiPath>a</guiPath><guiPath>b</guiPath></tutoStep><step><guiPath>c</guiPath></step></tutoStepList>
</r>
<r><id>1</id></r>)")};
    eng::testing::LogCapture log;
    std::shared_ptr<const NTutoData> tuto = m_Data->FindTutoData(1);
    ASSERT_TRUE(tuto);
    EXPECT_FALSE(tuto->m_TutoReward);
    ASSERT_EQ(tuto->m_TutoStepList.size(), 2u);
    EXPECT_EQ(tuto->m_TutoStepList[0].m_GuiPath, "b");
    EXPECT_TRUE(tuto->m_TutoStepList[1].m_GuiPath.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadTutoData1 duplicated."));
}

// ---- invasion ----

TEST_F(CampaignTablesTest, InvasionRowsAndTheirMissingFile) {
    // Element names are case-sensitive: row 1 writes tier in lower case, so its tier stays None
    // without a message. Row 2 uses the right element, but Gold is a tier group and not a tier,
    // which logs the conversion error.
    m_Data->m_InvadeConsumePointDataPaths = {Fixture(
        "Point",
        "<r><id>1</id><TierGroup>Silver</TierGroup><tier>Silver_1</tier><ConsumePoint>0</ConsumePoint></r>"
        "<r><id>2</id><TierGroup>Gold</TierGroup><Tier>Gold</Tier><ConsumePoint>10</ConsumePoint></r>")};
    m_Data->m_xmlInvadeDefenceToolDataPath = {Fixture("Tool", "<r><id>1</id><level>3</level></r>")};
    eng::testing::LogCapture log;
    // These lookups are static, yet they read the path lists set on the test's own manager. A row
    // applies from its ConsumePoint on, the bound included: 0 points give Silver and exactly 10
    // give Gold.
    EXPECT_EQ(NDataManager::FindInvadeTierByLP(0), Tier::None);
    EXPECT_EQ(NDataManager::FindInvadeTierGroupByLP(0), TierGroup::Silver);
    EXPECT_EQ(NDataManager::FindInvadeTierGroupByLP(10), TierGroup::Gold);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StrToTier Error, Can not find Gold"));
    EXPECT_EQ(m_Data->FindInvadeDefenceToolData(1)->m_CardIndex, 0);

    // The tables read above must be dropped first, otherwise the tool lookup would answer from the
    // loaded row and not try the missing file.
    m_Data->ClearData();
    m_Data->m_xmlInvadeDefenceToolDataPath = {"bundle/xml/Missing.xml"};
    log.Clear();
    EXPECT_FALSE(m_Data->FindInvadeDefenceToolData(1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadInvadeDefenceData::xmlbundle/xml/Missing.xml not exist."));
    EXPECT_TRUE(m_Data->HasLoadFailures());
    // A failed read leaves the path in the list, whereas a complete read of the stage table
    // empties it.
    EXPECT_FALSE(m_Data->m_xmlInvadeDefenceToolDataPath.empty());
}

// ---- chapters, quests and stories ----

TEST_F(CampaignTablesTest, ChapterStarRewardsGatherPerElement) {
    // Each repeated starRewardId01 element adds one entry, in file order, and a missing reward id
    // leaves 0. Row 2 writes its world in lower case, which does not match the name World1 and is
    // logged as an error.
    m_Data->m_ChapterDataPaths = {Fixture("Chapter", R"(
<r><id>1</id><world>World1</world>
  <starRewardId01><star_count>3</star_count><rewardId>10</rewardId></starRewardId01>
  <starRewardId01><star_count>6</star_count></starRewardId01>
</r>
<r><id>2</id><world>world1</world></r>)")};
    eng::testing::LogCapture log;
    std::shared_ptr<const NChapterData> chapter = m_Data->GetChapterDataMap().Share(1);
    ASSERT_TRUE(chapter);
    ASSERT_EQ(chapter->m_StarReward01.size(), 2u);
    EXPECT_EQ(chapter->m_StarReward01[1].star, 6);
    EXPECT_EQ(chapter->m_StarReward01[1].reward_id, 0);
    EXPECT_TRUE(chapter->m_StarReward02.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<world>"));
}

// Rows of several files go into one table, and the first row with an id wins across files too.
// Quest 7 of QuestB is reported as a repeat, and its page 9 is not merged into the quest from
// QuestA, whose page stays 0.
TEST_F(CampaignTablesTest, QuestsGatherAcrossFiles) {
    m_Data->m_QuestDataPaths = {
        Fixture("QuestA",
                R"(<r><id>1</id><questPage>2</questPage></r><r><id>7</id><needQuestList></needQuestList>
  <selectRewardList><selectReward><itemId>0</itemId><count>4</count></selectReward><other/></selectRewardList></r>)"),
        Fixture("QuestB", "<r><id>3</id></r><r><id>7</id><questPage>9</questPage></r>")};
    eng::testing::LogCapture log;
    EXPECT_EQ(m_Data->DATA_STAGE_MAP().Size(), 0u);
    std::shared_ptr<const NQuestData> quest = m_Data->FindQuestDataMap(7);
    ASSERT_TRUE(quest);
    EXPECT_TRUE(m_Data->FindQuestDataMap(1) && m_Data->FindQuestDataMap(3));
    EXPECT_EQ(quest->m_QuestPage, 0);
    EXPECT_TRUE(quest->m_NeedQuestList.empty());
    ASSERT_TRUE(quest->m_SelectRewardList);
    ASSERT_EQ(quest->m_SelectRewardList->size(), 2u);
    // Item id 0 gives an entry without item data, but its count is kept. The foreign element after
    // it adds a second, default entry, which is why the list has two.
    EXPECT_FALSE((*quest->m_SelectRewardList)[0].m_ItemData);
    EXPECT_EQ((*quest->m_SelectRewardList)[0].m_Count, 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadQuestData7 duplicated."));
    EXPECT_EQ(m_Data->m_QuestDataPaths.size(), 2u);
    // A second call reads nothing again.
    log.Clear();
    // The quest table keeps its path list after reading, so something other than an empty list has
    // to prevent a second read. Reading both files again would meet ids already present and log
    // them as duplicated.
    m_Data->LoadQuestData();
    EXPECT_FALSE(log.Contains("duplicated"));
}

// The lists are spread over numbered slots from 0. Three locked heroes fill slots 0 to 2 and leave
// slot 3 at 0, the fifth needed hero lands in slot 4, and an empty list leaves 0.
TEST_F(CampaignTablesTest, StoryHeroListsFillTheirSlots) {
    m_Data->m_StoryDataPaths = {
        Fixture("Story",
                "<r><id>1</id><lockHeros>1,2,3</lockHeros><needHeros>1,2,3,4,5,6</needHeros></r>"
                "<r><id>2</id><lockHeros></lockHeros></r>")};
    std::shared_ptr<const NStoryData> story = m_Data->FindStoryDataMap(1);
    ASSERT_TRUE(story);
    EXPECT_EQ(story->m_LockHeros2, 3);
    EXPECT_EQ(story->m_LockHeros3, 0);
    EXPECT_EQ(story->m_NeedHeros4, 5);
    EXPECT_EQ(m_Data->FindStoryDataMap(2)->m_LockHeros0, 0);
}

// ---- dungeons and raids ----

// The client reads a daily stage's weekday from its index, four stages a weekday from the first daily stage,
// Monday first (the battle's stage name, the element the enemies take): each weekday's dungeon of the pack
// holds its four difficulties there, and its enemies take that weekday's element (none on Sunday).
TEST_F(CampaignTablesTest, SamplePackNumbersEachDailyDungeonByItsWeekday) {
    m_Data->LoadXmlList();
    struct Case {
        NDayOfWeek day;
        std::optional<NAttribute> element;
    };
    // The order matters, because the loop pairs this table with the dungeon list by position. The
    // size check before the loop also keeps the index inside these seven entries.
    const Case cases[] = {{NDayOfWeek::Monday, NAttribute::Earth},   {NDayOfWeek::Tuesday, NAttribute::Fire},
                          {NDayOfWeek::Wednesday, NAttribute::Water}, {NDayOfWeek::Thursday, NAttribute::Light},
                          {NDayOfWeek::Friday, NAttribute::Wind},    {NDayOfWeek::Saturday, NAttribute::Dark},
                          {NDayOfWeek::Sunday, std::nullopt}};
    const auto& list = m_Data->DATA_DAILY_DUNGEON_LIST();
    ASSERT_EQ(list.size(), 7u);
    for (std::size_t k = 0; k < list.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(eng::EnumName(c.day));
        EXPECT_EQ(list[k]->DayOfWeek, c.day);
        ASSERT_EQ(list[k]->stageData.size(), 4u);
        for (int difficulty = 0; difficulty < 4; ++difficulty) {
            const NDailyDungeonStageData& entry = list[k]->stageData[static_cast<std::size_t>(difficulty)];
            EXPECT_EQ(entry.difficulty, static_cast<NLevelOfDifficulty>(difficulty));
            // The weekday's position counts in fours. For Friday, position 4, at Hell, difficulty
            // 3, the stage is the first daily stage plus 4 * 4 + 3 = 19.
            EXPECT_EQ(entry.stageId,
                      NConstantsCS::DailyDungeon::START_STAGE_INDEX + static_cast<int>(k) * 4 + difficulty);
            std::shared_ptr<const NStageData> stage = m_Data->FindStageData(entry.stageId);
            ASSERT_TRUE(stage) << entry.stageId;
            EXPECT_EQ(stage->m_GameMode, NGameMode::DailyDungeon);
            EXPECT_EQ(stage->m_LevelOfDifficulty, entry.difficulty);
            EXPECT_EQ(NRealTurnGameManager::DailyDungeonAttribute(entry.stageId), c.element) << entry.stageId;
        }
    }
    // The daily screen's portraits (fixed card ids, Sunday first) are the dungeons' guardians.
    for (int card : NDailyObjectGui::kPortraitCards) {
        const auto row = m_Data->FindCardData(card);
        ASSERT_TRUE(row) << card;
        // The guardian cards need a row so that their portraits can be drawn, but the row must be
        // marked as not shown.
        EXPECT_FALSE(row->m_bShow) << card;
    }
}

// Each row of the league's reward table reads as a player's: the diamonds it gives (the row always shows a
// diamond amount), and beside the rubies, trophies and diamonds it lists on their own lines a representative
// that is none of them (the rank rows showed no diamonds, and one named its 300 rubies twice).
TEST_F(CampaignTablesTest, SamplePackLeagueRewardRowsGiveDiamondsAndAnItemOfTheirOwn) {
    m_Data->LoadXmlList();
    const auto& rows = m_Data->DATA_REWARD_PVP_MAP();
    ASSERT_FALSE(rows.Empty());
    for (const auto& [index, row] : rows) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(row->m_RewardData);
        int diamonds = 0;
        for (const NRewardData::RewardInfo& line : row->m_RewardData->GetRewardAll()) {
            // Adds up the min of the diamond lines, while lines with another reposit add 0. A row
            // without a diamond line therefore ends at 0 and fails the check below.
            diamonds += line.reposit == NRewardReposit::DiamondInven ? line.min : 0;
        }
        EXPECT_GT(diamonds, 0);
        std::shared_ptr<const NItemData> item;
        int count = 0;
        // Returns its result through the two reference arguments. The item must be set for every
        // row, including those whose reward names no representative of its own.
        NDataManager::GetRewardRepresentative(row->m_RewardData.get(), item, count);
        ASSERT_TRUE(item);
        const NRewardData::NRepositIndexCount* representative = row->m_RewardData->Representative();
        // A missing representative is accepted. One that is present must go to the item inventory,
        // which rules out the currencies.
        EXPECT_TRUE(!representative || representative->reposit == NRewardReposit::ItemInven);
    }
}

// The daily table is a list and not a map, so both rows with id 1 stay, in file order. The unknown
// weekday Someday falls back to Sunday and is logged, and the padded Friday is trimmed before
// matching.
TEST_F(CampaignTablesTest, DailyDungeonsKeepEveryRow) {
    m_Data->m_xmlDailyDungeonDataPath = {Fixture("Daily", R"(
<r><id>1</id><DayOfWeek>Someday</DayOfWeek>
  <dailyDungeon><DungeonInfo><type>Normal</type><stageId>5</stageId></DungeonInfo><gap/><DungeonInfo><stageId>6</stageId></DungeonInfo></dailyDungeon>
</r>
<r><id>1</id><DayOfWeek> Friday </DayOfWeek></r>)")};
    eng::testing::LogCapture log;
    const auto& list = m_Data->DATA_DAILY_DUNGEON_LIST();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->DayOfWeek, NDayOfWeek::Sunday);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StrToDayOfWeekType Error, Can not find Someday"));
    EXPECT_EQ(list[1]->DayOfWeek, NDayOfWeek::Friday);
    ASSERT_EQ(list[0]->stageData.size(), 3u);
    // The gap element takes a place in the list with default values, Easy and stage 0, so the
    // DungeonInfo after it stays at position 2.
    EXPECT_EQ(list[0]->stageData[1].difficulty, NLevelOfDifficulty::Easy);
    EXPECT_EQ(list[0]->stageData[1].stageId, 0);
    EXPECT_EQ(list[0]->stageData[2].stageId, 6);
}

// Rows are grouped by difficulty, whose name may be written in any case here. Row 2 names none and
// counts as Easy, so row 3, the next Easy row, is dropped with its value 4. A difficulty without
// rewards still gets a key, with an empty list.
TEST_F(CampaignTablesTest, RaidRewardsGroupByDifficulty) {
    m_Data->m_xmlRaidRewardDataPath = {Fixture("RaidReward", R"(
<r><raidDifficult>normal</raidDifficult><raidReward><valueMin>1</valueMin></raidReward><raidReward><valueMin>2</valueMin></raidReward></r>
<r><raidReward><valueMin>3</valueMin></raidReward></r>
<r><raidDifficult>Easy</raidDifficult><raidReward><valueMin>4</valueMin></raidReward></r>
<r><raidDifficult>Hell</raidDifficult></r>)")};
    const auto& map = m_Data->DATA_RAID_REWARD_MAP();
    ASSERT_EQ(map.size(), 3u);
    ASSERT_EQ(map.at(NLevelOfDifficulty::Normal).size(), 2u);
    EXPECT_EQ(map.at(NLevelOfDifficulty::Normal)[1]->m_ValueMin, 2u);
    ASSERT_EQ(map.at(NLevelOfDifficulty::Easy).size(), 1u);
    EXPECT_EQ(map.at(NLevelOfDifficulty::Easy)[0]->m_ValueMin, 3u);
    EXPECT_TRUE(map.at(NLevelOfDifficulty::Hell).empty());
}

// The stage list fills four slots. In row 2 the blank and the letter come after the fourth value
// and do not disturb it. In row 3 the blank lies among the first four, and even the valid 1 before
// it is not kept. The repeated row 1 leaves the first row's gold at 0.
TEST_F(CampaignTablesTest, GuildDungeonStageListAndRepeatedIds) {
    m_Data->m_GuildDungeonPaths = {Fixture("Guild", R"(
<r><id>1</id><stageList>11,12</stageList></r>
<r><id>2</id><stageList>1,2,3,4,,x</stageList></r>
<r><id>3</id><stageList>1,,3</stageList></r>
<r><id>1</id><needGold>5</needGold></r>)")};
    eng::testing::LogCapture log;
    std::shared_ptr<const NGuildDungeonData> first = m_Data->FindGuildDungeonData(1);
    EXPECT_EQ(first->m_StageIndex1, 12);
    EXPECT_EQ(first->m_StageIndex2, 0);
    EXPECT_EQ(first->m_NeedGold, 0);
    EXPECT_EQ(m_Data->FindGuildDungeonData(2)->m_StageIndex3, 4);
    EXPECT_EQ(m_Data->FindGuildDungeonData(3)->m_StageIndex0, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(CampaignTablesTest, RaidRepeatedIdIsLoggedAndTowerRepeatedIdIsNot) {
    m_Data->m_xmlRaidDataPath = {
        Fixture("Raid", "<r><id>1</id><level>5</level></r><r><id>1</id><level>6</level></r>")};
    m_Data->m_TowerDataPaths = {
        Fixture("Tower", "<r><id>1</id><attribute>Fire</attribute></r><r><id>1</id></r>")};
    eng::testing::LogCapture log;
    EXPECT_EQ(m_Data->FindRaidInfoData(1)->m_Level, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadRaidData1 duplicated."));
    // The raid table's error has to be cleared so that the count of 0 below speaks for the tower
    // table alone.
    log.Clear();
    // The repeated tower row has no attribute. Fire shows that the first row is kept, even though
    // the repeat goes unreported.
    EXPECT_EQ(m_Data->FindTowerData(1)->m_Attribute, NAttribute::Fire);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// ---- converters ----

TEST(CampaignConverters, NamesNumbersAndUnknownTexts) {
    struct Case {
        const char* name;
        int got;
        int expected;
        const char* logged;
    };
    // Must come before the table of cases: the converters run while that table is being built, not
    // in the loop, and their messages would otherwise be missed.
    eng::testing::LogCapture log;
    // Names are trimmed, a number is taken as the enum's value, and an unknown name gives 0 and an
    // error. Whether case matters depends on the converter: "epic" is 2 for raids but fails for
    // daily dungeons. A comma list combines its names bit by bit, but one unknown name makes the
    // whole text fail, so "Raid,Nope" gives 0 and not Raid.
    const std::vector<Case> cases = {
        {"game mode trimmed", static_cast<int>(NStageData::StrToGameMode(" Story ")), 15, nullptr},
        {"game mode number", static_cast<int>(NStageData::StrToGameMode("13")), 13, nullptr},
        {"game mode case", static_cast<int>(NStageData::StrToGameMode("raid")), 0,
         "StrToGameMode Error, Can not find raid"},
        {"game mode empty", static_cast<int>(NStageData::StrToGameMode("")), 0,
         "StrToGameMode Error, Can not find "},
        {"raid difficulty case ignored", static_cast<int>(NRaidRewardData::StrToNDifficultyType("epic")), 2,
         nullptr},
        {"daily difficulty case kept", static_cast<int>(NDailyDungeonStageData::StrToNDifficultyType("epic")),
         0, "StrToNDifficultytType Error, Can not find epic"},
        {"daily difficulty", static_cast<int>(NDailyDungeonStageData::StrToNDifficultyType("Hell")), 3,
         nullptr},
        {"weekday", static_cast<int>(NDailyDungeonData::StrToDayOfWeekType("Saturday")), 6, nullptr},
        {"attribute", static_cast<int>(NCardData::StrToAttribute(" Light")), 6, nullptr},
        {"attribute unknown", static_cast<int>(NCardData::StrToAttribute("Ice")), 0,
         "StrToAttribute Error, Can not find Ice"},
        {"tier", static_cast<int>(NInvadeRankPointData::StrToTier("Diamond_1")), 25, nullptr},
        {"tier group unknown", static_cast<int>(NInvadeRankPointData::StrToTierGroup("Bronze")), 0,
         "StrToTierGroup Error, Can not find Bronze"},
        {"combined names are or-ed", static_cast<int>(NStageData::StrToGameMode("Raid,Story")),
         static_cast<int>(NGameMode::Raid) | static_cast<int>(NGameMode::Story), nullptr},
        {"a combination with an unknown name", static_cast<int>(NStageData::StrToGameMode("Raid,Nope")), 0,
         "StrToGameMode Error, Can not find Raid,Nope"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.name;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.name;
        }
    }
    // Six cases expect a message. The exact total also covers the cases with a null message, which
    // the loop does not check, so a new failing case has to raise this number.
    EXPECT_EQ(log.Count(LogLevel::Error), 6u);
}

}  // namespace
