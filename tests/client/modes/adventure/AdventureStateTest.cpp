#include "client/data/NChapterData.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NAdventureInven.h"
#include "engine/core/SceneObject.h"
#include "engine/i18n/TermSource.h"
#include "engine/i18n/TermStore.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using RS = NAdventureInven::RewardState;
using L = NLevelOfDifficulty;

// Chapter 3 with five Easy stages (one more of chapter 4 filed in its list), thresholds 3, 6, 9, 12, 15 on
// the Easy list and 1 on the Normal list; the player holds 4 stars in chapter 3 and 3 on the stray stage.
class AdventureStateTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        auto terms = std::make_shared<eng::TermSource>("test");
        terms->AddTerm("English", "ERROR_ADVENTRUE_CAN_NOT_STAR_REWARD", "need {0}");
        terms->AddTerm("English", "ERROR_RAID_REWARD_ALREADY_RECV_REWARD", "taken");
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().AddSource(terms);
        eng::TermStore::Get().SetCurrentLanguage("English");
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NStageData> stages;
        for (int i = 1; i <= 5; ++i) {
            NStageData& row = stages.emplace_back();
            row.m_StageIndex = i;
            row.m_World = NAdvStageDepth::World1;
            row.m_Chapter = 3;
            row.m_Slot = i;
        }
        testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, std::move(stages),
                                  &NStageData::m_StageIndex);
        std::vector<NChapterData> chapters(1);
        chapters[0].m_ChapterIndex = chapters[0].m_Chapter = 3;
        chapters[0].m_World = NAdvStageDepth::World1;
        for (int star : {3, 6, 9, 12, 15}) {
            chapters[0].m_StarReward01.push_back({star, 100 + star});
        }
        chapters[0].m_StarReward02.push_back({1, 1});
        testsupport::SetTableRows(m_Data->m_ChapterDataLoad, m_Data->m_ChapterDataMap, std::move(chapters),
                                  &NChapterData::m_ChapterIndex);
        // Chapter 3's Easy list: its five stages and a stray stage of chapter 4.
        auto row = m_Data->FindChapterData(3);
        ASSERT_NE(row, nullptr);
        auto& list = const_cast<NChapterData&>(*row).m_StageList[0].emplace();
        for (int i = 1; i <= 6; ++i) {
            auto stage = std::make_shared<NStageData>();
            stage->m_StageIndex = i;
            stage->m_Chapter = i == 6 ? 4 : 3;
            list.push_back(stage);
        }
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_User->SetStageClearStar(1, 3);
        m_User->SetStageClearStar(2, 1);
        m_User->SetStageClearStar(6, 3);
        m_Inven = eng::SceneObject::Create("Adventure")->AddComponent<NAdventureInven>();
    }
    void TearDown() override {
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        FrameTest::TearDown();
    }
    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
    NAdventureInven* m_Inven = nullptr;
};

TEST_F(AdventureStateTest, RewardStatesFollowTheServersFlagsAndTheChaptersStars) {
    for (int n = 1; n <= 5; ++n) {
        m_Inven->SetStarRewardState(3, L::Easy, n, false);
        m_Inven->SetStarRewardState(3, L::Hell, n, false);
    }
    m_Inven->SetStarRewardState(3, L::Normal, 1, false);
    struct Case {
        int chapter;
        L lod;
        int number;
        RS state;
        std::string message;
    };
    const Case cases[] = {
        // Never described: every reward reads taken.
        {9, L::Easy, 1, RS::AlreadyTake, "taken"},
        // Numbers outside 1..5 read taken.
        {3, L::Easy, 0, RS::AlreadyTake, "taken"},
        {3, L::Easy, 6, RS::AlreadyTake, "taken"},
        // 4 stars (the stray stage's 3 do not count) on 3, 6, 9, 12, 15.
        {3, L::Easy, 1, RS::PossibleTake, ""},
        {3, L::Easy, 2, RS::ImpossibleTake, "need 6"},
        {3, L::Easy, 5, RS::ImpossibleTake, "need 15"},
        // Hell reads the Easy list; its stages are none, so 0 stars.
        {3, L::Hell, 1, RS::ImpossibleTake, "need 3"},
        // Normal's own list; a threshold it lacks counts as 0 stars. Reward 2 was never described as open.
        {3, L::Normal, 1, RS::ImpossibleTake, "need 1"},
        {3, L::Normal, 2, RS::AlreadyTake, "taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + " " + std::to_string(static_cast<int>(c.lod)) + " " +
                     std::to_string(c.number));
        std::string message = "stale";
        EXPECT_EQ(m_Inven->GetRewardState(c.chapter, c.lod, c.number, message), c.state);
        EXPECT_EQ(message, c.message);
    }
    // Taken beats the stars.
    m_Inven->SetStarRewardState(3, L::Easy, 1, true);
    std::string message;
    EXPECT_EQ(m_Inven->GetRewardState(3, L::Easy, 1, message), RS::AlreadyTake);
}

TEST_F(AdventureStateTest, ChargesAreClampedAndRecordsAreMadeOnDemand) {
    EXPECT_EQ(m_Inven->GetEpicSpawnCharge(3, L::Easy), 0);
    EXPECT_TRUE(m_Inven->m_ChapterStarReward.empty());
    struct Case {
        int charge;
        int stored;
    };
    for (const Case& c : {Case{150, 100}, Case{-5, 0}, Case{42, 42}}) {
        m_Inven->SetEpicSpawnCharge(3, L::Epic, c.charge);
        EXPECT_EQ(m_Inven->GetEpicSpawnCharge(3, L::Epic), c.stored) << c.charge;
    }
    // Reading a known chapter at a new difficulty makes its record, all five rewards taken.
    EXPECT_EQ(m_Inven->GetEpicSpawnCharge(3, L::Normal), 0);
    const auto& lods = m_Inven->m_ChapterStarReward.at(3).LODInfos;
    ASSERT_TRUE(lods.contains(L::Normal));
    EXPECT_EQ(lods.at(L::Normal).m_StarReward, std::vector<bool>(5, true));
    m_Inven->SetStarRewardState(3, L::Normal, 7, false);
    EXPECT_EQ(lods.at(L::Normal).m_StarReward, std::vector<bool>(5, true));
    m_Inven->Clear();
    EXPECT_TRUE(m_Inven->IsAlreadyStarReward(3, L::Easy, 1));
}

TEST_F(AdventureStateTest, ThresholdsAndMaximumStarsComeFromTheChapterRow) {
    struct Case {
        int chapter;
        L lod;
        int position;
        int need;
    };
    for (const Case& c : {Case{3, L::Easy, 0, 3}, Case{3, L::Easy, 4, 15}, Case{3, L::Easy, 5, 0},
                          Case{3, L::Easy, -1, 0}, Case{3, L::Epic, 0, 0}, Case{8, L::Easy, 0, 0}}) {
        EXPECT_EQ(m_Inven->GetNeedStarCount(c.chapter, c.lod, c.position), c.need) << c.position;
    }
    // Five stages of chapter 3 at Easy (the stray one skipped), none at Normal, no row for chapter 8.
    EXPECT_EQ(m_Inven->GetStarMaxCount(3, L::Easy), 15);
    EXPECT_EQ(m_Inven->GetStarMaxCount(3, L::Normal), 0);
    EXPECT_EQ(m_Inven->GetStarMaxCount(8, L::Easy), 0);
}

}  // namespace
