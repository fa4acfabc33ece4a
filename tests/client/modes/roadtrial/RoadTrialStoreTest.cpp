// The road trial's store and rules: difficulties per gate, the search state, the stale-run request, the
// further-gate test, the reward list (scaling, merge, heroes as they are, the post box's room), the skip
// preview and the resets left.
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/model/social/NPostRules.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialSkipRewardDlg.h"
#include "client/modes/roadtrial/NRoadTrialManager.h"
#include "client/modes/roadtrial/NSceneRoadTrialRootGui.h"
#include "client/net/platform/NWebPage.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

using Define = NConstantsCS::RoadTrialDefine;
using RewardInfo = NRewardData::RewardInfo;

// Minimum and maximum are equal, so the amount is fixed and the expected sums are exact.
RewardInfo Item(int index, int min) {
    return {NRewardWay::Clear, NRewardReposit::ItemInven, index, min, min};
}
// What a list shows: where each entry lands, which row and how many (the maximum stays the row's).
std::vector<std::tuple<NRewardReposit, int, int>> Lines(const std::vector<RewardInfo>& list) {
    std::vector<std::tuple<NRewardReposit, int, int>> lines;
    for (const RewardInfo& entry : list) {
        lines.emplace_back(entry.reposit, entry.index, entry.min);
    }
    return lines;
}
RewardInfo Hero(int index) {
    return {NRewardWay::Clear, NRewardReposit::CardInven, index, 1, 1};
}

// Fixture for the rules without screens or a server: the store and the data tables sit on scene
// objects of their own, and the tests fill both by hand.
class RoadTrialStoreTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Store = eng::SceneObject::Create("Stores")->AddComponent<NRoadTrialInven>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    // Sets a fresh run. The difficulty list is indexed from zero while gates count from one: with
    // cleared = 2, entries 0 and 1 belong to the gates already won and entry 2 to gate 3, the next
    // one.
    NetRoadTrialInfo& Run(std::uint16_t cleared, std::vector<std::uint16_t> difficulty) {
        m_Store->RoadTrialInfo.emplace();
        m_Store->RoadTrialInfo->stageClearIndex = cleared;
        m_Store->RoadTrialInfo->difficulty = std::move(difficulty);
        return *m_Store->RoadTrialInfo;
    }
    // Gate rows 71000 + k for each k given, each rewarding that much gold on a clear (none for 0), of the
    // road-trial mode unless told.
    void Gates(const std::vector<int>& gold, NGameMode mode = NGameMode::RoadTrial) {
        std::vector<NStageData> stages;
        std::vector<NRewardData> rewards;
        for (std::size_t k = 0; k < gold.size(); ++k) {
            NStageData& row = stages.emplace_back();
            // Rows are numbered without holes from the first road-trial index, so the row at
            // offset k is gate k + 1.
            row.m_StageIndex = Define::START_STAGE_INDEX + static_cast<int>(k);
            row.m_GameMode = mode;
            // The reward id ties each gate to the reward row of the same position, which is why
            // both tables are built in one loop and replaced together.
            row.m_RewardDataId = 9000 + static_cast<int>(k);
            NRewardData& reward = rewards.emplace_back();
            reward.m_RewardIndex = row.m_RewardDataId;
            // For 0 the reward row still exists but holds nothing. That is a different case from a
            // gate without any row, and the skip preview is tested with both.
            if (gold[k] > 0) {
                auto amount = std::make_shared<NRewardData::NRewardAmountInfo>();
                amount->m_RewardObtain = NRewardWay::Clear;
                amount->m_Reposit = NRewardReposit::GoldInven;
                amount->m_CountMin = amount->m_CountMax = gold[k];
                reward.AddReward(amount);
            }
        }
        // The new rows take the place of those from an earlier call, so one test can set up
        // several roads in turn; the member pointer names the field the rows are keyed by.
        testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, std::move(stages),
                                  &NStageData::m_StageIndex);
        testsupport::SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, std::move(rewards),
                                  &NRewardData::m_RewardIndex);
    }
    // Sums the gold entries by their minimum, the amount the lists show, so a test does not depend
    // on how the entries are merged or ordered.
    static int Gold(const std::vector<RewardInfo>& list) {
        int total = 0;
        for (const RewardInfo& entry : list) {
            total += entry.reposit == NRewardReposit::GoldInven ? entry.min : 0;
        }
        return total;
    }
    // The filters handed to the collecting functions: rewards for a clear, landing among the
    // heroes, the items or the gold.
    const std::vector<NRewardWay> m_Ways{NRewardWay::Clear};
    const std::vector<NRewardReposit> m_Reposits{NRewardReposit::CardInven, NRewardReposit::ItemInven,
                                                 NRewardReposit::GoldInven};
    NRoadTrialInven* m_Store = nullptr;
    NDataManager* m_Data = nullptr;
};

TEST_F(RoadTrialStoreTest, DifficultyIsReadAndChosenPerGateWithAShortListPadded) {
    struct Case {
        const char* name;
        std::uint16_t cleared;
        std::vector<std::uint16_t> before;
        std::uint16_t chosen;
        std::vector<std::uint16_t> after;
    };
    const Case cases[] = {
        {"an empty list takes the first gate's", 0, {}, 4, {4}},
        {"the next gate's entry is replaced", 1, {3, 5}, 7, {3, 7}},
        {"a short list is padded so the choice lands on its gate", 3, {2}, 6, {2, 0, 0, 6}},
        {"the list's end is appended to", 2, {2, 2}, 9, {2, 2, 9}},
    };
    // The choice is written at the index equal to the cleared count. With three cleared and the
    // list {2}, indices 1 and 2 are filled with zeros and 6 lands at index 3.
    for (const Case& c : cases) {
        Run(c.cleared, c.before);
        m_Store->SetLevelOfDifficulty(c.chosen);
        EXPECT_EQ(m_Store->RoadTrialInfo->difficulty, c.after) << c.name;
        EXPECT_EQ(m_Store->LevelOfDifficulty(), c.chosen) << c.name;
    }
    // Reads: past the end, a negative index and no record all read 0; the last gate's is that of the gate
    // before the next (the first gate's while none is cleared).
    Run(2, {3, 5});
    // Two gates are cleared and the list has two entries, so index 2 lies past the end and reads
    // 0, while the last gate's is index 1, which holds 5.
    EXPECT_EQ(m_Store->LevelOfDifficulty(), 0);
    EXPECT_EQ(m_Store->LastLevelOfDifficulty(), 5);
    EXPECT_EQ(m_Store->GetLevelOfDifficulty(-1), 0);
    Run(0, {8});
    // With nothing cleared the gate before the next would be index -1, so the first entry is read
    // instead.
    EXPECT_EQ(m_Store->LastLevelOfDifficulty(), 8);
    m_Store->RoadTrialInfo.reset();
    // Setting a difficulty without a run must neither crash nor create a record; the reads after
    // it still give 0.
    m_Store->SetLevelOfDifficulty(3);
    EXPECT_EQ(m_Store->LevelOfDifficulty(), 0);
    EXPECT_EQ(m_Store->LastLevelOfDifficulty(), 0);
}

TEST_F(RoadTrialStoreTest, AGateIsInSearchStateUntilItsOwnOpponentIsHeld) {
    EXPECT_FALSE(m_Store->IsSearchState()) << "no run: nothing to search";
    Run(2, {});
    m_Store->RoadTrialMatchInfo = std::make_shared<NRoadTrialMatchInfo>();
    m_Store->RoadTrialMatchInfo->m_Gate = 2;
    // Without an argument the gate asked for is the next one, here 2 + 1 = 3, and the opponent
    // held is for gate 2, so a search is due. Asked about gate 2 itself, the answer is no.
    EXPECT_TRUE(m_Store->IsSearchState());
    EXPECT_FALSE(m_Store->IsSearchState(2));
    m_Store->RoadTrialMatchInfo->m_Gate = 3;
    EXPECT_FALSE(m_Store->IsSearchState());
    // With every gate cleared the gate asked for is the tenth.
    Run(10, {});
    // Ten cleared would make the next gate 11; the gate is held at 10, so the opponent of the
    // tenth still matches.
    m_Store->RoadTrialMatchInfo->m_Gate = 10;
    EXPECT_FALSE(m_Store->IsSearchState());
    // A cleared opponent keeps its gate, so it still reads as held, with no heroes to start against.
    m_Store->RoadTrialMatchInfo->m_User_seq = 7;
    m_Store->RoadTrialMatchInfo->Clear();
    EXPECT_EQ(m_Store->RoadTrialMatchInfo->m_Gate, 10);
    EXPECT_EQ(m_Store->RoadTrialMatchInfo->m_User_seq, 0u);
    EXPECT_FALSE(m_Store->IsSearchState(10));
    EXPECT_FALSE(m_Store->IsExistMatchDeck());
}

// With no session there is nobody to ask, so PacketTrialInfo must return false and leave the stale
// flag up. Taking the flag down without a request would leave the old run standing as current.
TEST_F(RoadTrialStoreTest, WithoutASessionTheRunStaysStaleAndNothingClaimsASend) {
    ASSERT_EQ(NSession::sm_Session(), nullptr);
    EXPECT_TRUE(m_Store->DirtyFlag_Info);
    EXPECT_FALSE(m_Store->PacketTrialInfo());
    EXPECT_TRUE(m_Store->DirtyFlag_Info) << "the next look must ask again";
    // Also false when the flag is down: the result tells whether a request went out, not whether
    // the run is stale.
    m_Store->DirtyFlag_Info = false;
    EXPECT_FALSE(m_Store->PacketTrialInfo());
}

TEST_F(RoadTrialStoreTest, AFurtherGateNeedsARoadTrialRowAndFewerThanTenCleared) {
    Gates({10, 10, 10, 10});
    struct Case {
        std::uint16_t cleared;
        bool further;
    };
    // Four rows exist. After three cleared the fourth is still to come; after four there is no
    // fifth row, and ten is past the end of the road altogether.
    for (const Case c : {Case{0, true}, Case{3, true}, Case{4, false}, Case{10, false}}) {
        Run(c.cleared, {});
        EXPECT_EQ(NRoadTrialManager::EnableNextStageData(), c.further) << c.cleared;
    }
    // The rows carry the same indices as before, so the mode alone makes the difference: with
    // road-trial rows three cleared would allow a further gate.
    Gates(std::vector<int>(10, 10), NGameMode::Adventure);
    Run(3, {});
    EXPECT_FALSE(NRoadTrialManager::EnableNextStageData()) << "a row of another mode is no gate";
    Gates(std::vector<int>(10, 10));
    EXPECT_EQ(NRoadTrialManager::GetStageCount(), 10);
}

TEST_F(RoadTrialStoreTest, GateRewardsScaleItemsByDifficultyMergeThemAndKeepHeroesWhole) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::vector<RewardInfo>, int>> gates;  // rewards, difficulty
        std::vector<RewardInfo> expected;
    };
    // Items are scaled by difficulty in tenths, each gate by its own before merging: 50 at 10 is
    // 50, 30 at 5 is 15, together 65. At difficulty 0 an item stays in the list with the amount 0
    // instead of being dropped. Heroes are neither scaled nor merged, so two of the same row make
    // two entries.
    const Case cases[] = {
        {"difficulty 3 takes 30 percent, truncated", {{{Item(5, 50)}, 3}}, {Item(5, 15)}},
        {"difficulty 0 gives no items, heroes still",
         {{{Item(5, 50), Hero(201)}, 0}},
         {Hero(201), Item(5, 0)}},
        {"difficulty 10 gives all", {{{Item(5, 50)}, 10}}, {Item(5, 50)}},
        {"two gates' equal items merge", {{{Item(5, 50)}, 10}, {{Item(5, 30)}, 5}}, {Item(5, 65)}},
        {"a hero rewarded twice is listed twice",
         {{{Hero(201)}, 2}, {{Hero(201)}, 9}},
         {Hero(201), Hero(201)}},
        {"heroes come first", {{{Item(6, 10), Hero(202)}, 10}}, {Hero(202), Item(6, 10)}},
    };
    for (const Case& c : cases) {
        std::vector<RewardInfo> list;
        for (const auto& [rewards, difficulty] : c.gates) {
            NPanelRoadTrialRewardDlg::AddGateRewards(list, rewards, difficulty);
        }
        // Sorting comes once, after all gates are added, since a later gate may still bring a hero
        // behind the items of an earlier one.
        NPanelRoadTrialRewardDlg::SortHeroesFirst(list);
        EXPECT_EQ(Lines(list), Lines(c.expected)) << c.name;
    }
}

TEST_F(RoadTrialStoreTest, TheRunsListTakesEachGateAtItsOwnDifficulty) {
    Gates({100, 100, 100});
    Run(2, {10, 5, 1});
    // Gate 1 gives 100 at difficulty 10 and gate 2 gives 50 at difficulty 5, together 150. Gate 3
    // has a row and a difficulty but is not cleared, so it adds nothing.
    EXPECT_EQ(Gold(NPanelRoadTrialRewardDlg::CollectRewards(*m_Store, *m_Data, true, m_Ways, m_Reposits)),
              150);
    Run(0, {10});
    EXPECT_TRUE(
        NPanelRoadTrialRewardDlg::CollectRewards(*m_Store, *m_Data, true, m_Ways, m_Reposits).empty());
    // One gate's list takes that gate's difficulty, not the gate in hand's.
    Run(2, {2, 6, 9});
    m_Store->RoadTrialMatchInfo = std::make_shared<NRoadTrialMatchInfo>();
    // With false the list covers just the gate named by the match record. Gate 1 has difficulty 2,
    // so 100 becomes 20; the entry for the next gate, 9, would have given 90.
    m_Store->RoadTrialMatchInfo->m_Gate = 1;
    EXPECT_EQ(Gold(NPanelRoadTrialRewardDlg::CollectRewards(*m_Store, *m_Data, false, m_Ways, m_Reposits)),
              20);
    // Now the match is for gate 3, whose entry is 9, so 100 becomes 90.
    m_Store->RoadTrialMatchInfo->m_Gate = 3;
    EXPECT_EQ(Gold(NPanelRoadTrialRewardDlg::CollectRewards(*m_Store, *m_Data, false, m_Ways, m_Reposits)),
              90);
}

// The first number is the posts held, the second the rewards to come, and together they may reach
// 99: 98 and 1 fit, 99 and 1 do not. A box already above the limit refuses even when nothing is
// added.
TEST_F(RoadTrialStoreTest, TheRewardIsTakenOnlyWhileThePostBoxHasRoomForAllOfIt) {
    EXPECT_TRUE(NPostRules::HasRoom(98, 1));
    EXPECT_FALSE(NPostRules::HasRoom(99, 1));
    EXPECT_FALSE(NPostRules::HasRoom(100, 0));
    EXPECT_TRUE(NPostRules::HasRoom(0, 0));
}

TEST_F(RoadTrialStoreTest, TheSkipPreviewSumsTheSkippedGatesAndPassesOverAnEmptyOne) {
    Gates({10, 20, 0, 40, 50});
    struct Case {
        const char* name;
        int cleared;
        int gate;
        int gold;
    };
    // The sum runs from the gate after the last cleared one up to the gate tapped, at full
    // amounts, as no difficulty is passed in. Gates 3 to 5 give 0 + 40 + 50 = 90, gates 2 to 4
    // give 20 + 0 + 40 = 60. From 5 to 7 only gate 5 has a row, hence 50.
    const Case cases[] = {
        {"gates 3 to 5 after two cleared", 2, 5, 90},
        {"an empty gate between does not empty the list", 1, 4, 60},
        {"nothing beyond the gate tapped", 3, 3, 0},
        {"a gate without a row adds nothing", 4, 7, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Gold(NPanelRoadTrialSkipRewardDlg::CollectSkipRewards(*m_Data, c.cleared, c.gate, m_Ways,
                                                                        m_Reposits)),
                  c.gold)
            << c.name;
    }
}

TEST_F(RoadTrialStoreTest, ResetsLeftNeverFallBelowZero) {
    struct Case {
        int used;
        int left;
    };
    // One reset less those used, held at zero. The 255 is the largest count a byte can carry and
    // must not turn into a negative or wrapped number.
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 0}, Case{255, 0}}) {
        EXPECT_EQ(NRoadTrialInven::RemainResetCount(c.used), c.left) << c.used;
    }
}

// HelpPageAddress returns an empty string for an address it refuses, so each case only checks
// whether the result is empty.
TEST_F(RoadTrialStoreTest, TheHelpPageOpensOnlyAsHttpsOnTheHelpHost) {
    // Taken from the program's own setting, so the accepted cases stay right if the help host
    // changes.
    const std::string host = NWebPage::sm_HelpHost;
    struct Case {
        std::string url;
        bool opens;
    };
    // Beginning with the help host is not enough; what follows it counts. The end, a slash or a
    // question mark closes the host name. A dot would carry it on into a longer name of another
    // host, and an at sign would turn all before it into user information, with the real host
    // after it.
    const Case cases[] = {
        {host + "/roadtrial", true},
        {host + "?page=road", true},
        {host, true},
        {"http://help.example.invalid/roadtrial", false},
        {host + ".evil.invalid/roadtrial", false},
        {host + "@evil.invalid/", false},
        {"https://evil.invalid/roadtrial", false},
        {"javascript:alert(1)", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!NSceneRoadTrialRootGui::HelpPageAddress(c.url).empty(), c.opens) << c.url;
    }
}

}  // namespace
