#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/model/NUserInstance.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <cstdint>
#include <vector>

namespace {

NStageData Stage(int index, int chapter, int slot, NLevelOfDifficulty lod, NAdvStageDepth world) {
    NStageData row;
    row.m_StageIndex = index;
    row.m_Chapter = chapter;
    row.m_Slot = slot;
    row.m_LevelOfDifficulty = lod;
    row.m_World = world;
    row.m_GameMode = NGameMode::Adventure;
    return row;
}

class ProgressTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    }
    // Chapter 2 of world 1 with four Easy stages (21-24) and world 2's first stage (25, Normal), whose world
    // is locked when asked.
    void Tables(bool world2Locked) {
        auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NStageData> stages;
        for (int slot = 1; slot <= 4; ++slot) {
            stages.push_back(Stage(20 + slot, 2, slot, NLevelOfDifficulty::Easy, NAdvStageDepth::World1));
        }
        stages.push_back(Stage(25, 3, 1, NLevelOfDifficulty::Normal, NAdvStageDepth::World2));
        NWorldData world1;
        world1.m_WorldIndex = 1;
        NWorldData world2;
        world2.m_WorldIndex = 2;
        world2.m_LockWorkd = world2Locked;
        testsupport::SetCampaignRows(
            *data, stages, {{2, NAdvStageDepth::World1}, {3, NAdvStageDepth::World2}}, {world1, world2});
        data->BuildStageInfo();
    }
    NUserInstance* m_User = nullptr;
};

TEST_F(ProgressTest, DepthsRiseOnlyWhenCheckedAndStayInsideTheLadders) {
    EXPECT_TRUE(m_User->IsClearStage(NStageDepth::Adventure, 0));
    EXPECT_FALSE(m_User->IsClearStage(static_cast<const NStageData*>(nullptr)));
    m_User->SetStageDepth(NStageDepth::Adventure, 12, true);
    m_User->SetStageDepth(NStageDepth::Adventure, 10, true);
    EXPECT_EQ(m_User->GetStageDepth(NStageDepth::Adventure), 12);
    m_User->SetStageDepth(NStageDepth::Adventure, 10, false);
    EXPECT_EQ(m_User->GetStageDepth(NStageDepth::Adventure), 10);
    m_User->SetStageDepth(NStageDepth::Max, 7, false);
    EXPECT_EQ(m_User->GetStageDepth(NStageDepth::Max), 0);
    EXPECT_EQ(m_User->GetCampTypeLevel(NFormationType::FormationType_None), 1);
    m_User->Clear();
    EXPECT_EQ(m_User->GetStageDepth(NStageDepth::Adventure), 0);
}

TEST_F(ProgressTest, AStageByIndexIsClearedOnlyWhenTheTableHasIt) {
    EXPECT_FALSE(m_User->IsClearStage(21));  // no table manager
    Tables(false);
    m_User->SetStageDepth(NStageDepth::Adventure, 22, true);
    struct Case {
        int stage;
        bool cleared;
    };
    const std::vector<Case> cases = {
        {21, true},   // below the depth
        {22, true},   // the depth itself
        {23, false},  // beyond it
        {20, false},  // below the depth but no such stage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(m_User->IsClearStage(c.stage), c.cleared);
    }
}

TEST_F(ProgressTest, AChapterIsClearedWhenItsWorldsLadderReachesItsLastStage) {
    EXPECT_FALSE(m_User->IsClearChapter(2, NLevelOfDifficulty::Easy, NAdvStageDepth::World1));  // no tables
    Tables(false);
    m_User->SetStageDepth(NStageDepth::Adventure, 23, true);
    EXPECT_FALSE(m_User->IsClearChapter(2, NLevelOfDifficulty::Easy, NAdvStageDepth::World1));
    m_User->SetStageDepth(NStageDepth::Adventure, 24, true);
    EXPECT_TRUE(m_User->IsClearChapter(2, NLevelOfDifficulty::Easy, NAdvStageDepth::World1));
    // A chapter the table does not have, or another difficulty of it, is never cleared.
    EXPECT_FALSE(m_User->IsClearChapter(9, NLevelOfDifficulty::Easy, NAdvStageDepth::World1));
    EXPECT_FALSE(m_User->IsClearChapter(2, NLevelOfDifficulty::Normal, NAdvStageDepth::World1));
}

TEST_F(ProgressTest, DifficultyFollowsTheNextPlayableStage) {
    struct Case {
        bool locked;
        int depth;
        NStageDepth kind;
        NLevelOfDifficulty expected;
    };
    const Case cases[] = {
        {false, 24, NStageDepth::Adventure, NLevelOfDifficulty::Normal},  // next stage is world 2's
        {true, 24, NStageDepth::Adventure, NLevelOfDifficulty::Easy},     // its world is locked
        {false, 25, NStageDepth::Adventure, NLevelOfDifficulty::Normal},  // no next row: the cleared one
        {false, 90, NStageDepth::Adventure, NLevelOfDifficulty::Easy},    // neither row
        {false, 24, NStageDepth::Story, NLevelOfDifficulty::Easy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        Tables(c.locked);
        m_User->SetStageDepth(NStageDepth::Adventure, c.depth, false);
        EXPECT_EQ(m_User->GetLevelOfDifficulty(c.kind), c.expected);
    }
}

TEST_F(ProgressTest, StarsKeepTheBest) {
    Tables(false);
    m_User->SetStageClearStar(5, 3);
    m_User->SetStageClearStar(5, 2);
    m_User->SetStageClearStar(0, 3);
    EXPECT_EQ(m_User->GetStageClearStar(5), 3);
    EXPECT_EQ(m_User->GetStageClearStar(0), 0);
    EXPECT_FALSE(m_User->IsPerfectChapterClear(9, 0));
}

TEST_F(ProgressTest, SavedPositionsLoadLazilyAndWriteOnlyWhenChanged) {
    eng::SettingsStore& store = eng::Settings::Main();
    store.SetInt("AdvLastPlayChapter", 4);
    store.SetInt("StoryLastPlayDifficulty", 2);
    EXPECT_EQ(m_User->LastChapter(), 4);
    EXPECT_EQ(m_User->LastStoryLevelOfDifficulty(), 2);
    m_User->SetLastAdvWorld(300);
    EXPECT_EQ(m_User->LastAdvWorld(), 44);
    EXPECT_EQ(store.GetInt("AdvLastPlayWorld", -1), -1);  // kept until sent
    m_User->SendWorldSaveData();
    EXPECT_EQ(store.GetInt("AdvLastPlayWorld", -1), 44);
    m_User->Clear();
    EXPECT_EQ(m_User->LastAdvWorld(), 44);  // the positions outlive the account
    EXPECT_FALSE(m_User->m_StorySaveDirty);
}

TEST_F(ProgressTest, ANewRaidRaisesItsMarkOnlyOnceTheRaidIsOpen) {
    // Each step writes a raid sequence; the open flag clears the raid's stage before the step.
    struct Step {
        bool open;
        std::uint64_t seq;
        std::uint64_t last;
        bool mark;
    };
    const std::vector<Step> steps = {
        {false, 5, 5, false},  // still locked: the sequence is kept, no mark
        {true, 5, 5, false},   // the same raid is no news
        {true, 6, 6, true},    // a new raid
        {true, 6, 6, true},    // told again: unchanged
        {true, 0, 6, false},   // none under way: only the mark drops
        {true, 6, 6, false},   // the kept raid is still no news
    };
    auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    const int raidStage = NConstantsCS::ContentsLock_Tarn::raidStageEasy;
    testsupport::SetTableKeys(data->m_StageDataLoad, data->m_StageDataMap, {raidStage},
                              &NStageData::m_StageIndex);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        if (steps[i].open) {
            m_User->SetStageDepth(NStageDepth::Adventure, raidStage, true);
        }
        m_User->SetLastRaid(steps[i].seq);
        EXPECT_EQ(m_User->LastRaid(), steps[i].last);
        EXPECT_EQ(m_User->ShowRaid(), steps[i].mark);
    }
    m_User->SetShowRaid(false);  // the raid list was seen
    EXPECT_FALSE(m_User->ShowRaid());
    m_User->SetLastRaid(7);
    m_User->Clear();
    EXPECT_EQ(m_User->LastRaid(), 0u);
    EXPECT_TRUE(m_User->ShowRaid());  // the mark outlives the account record
}

}  // namespace
