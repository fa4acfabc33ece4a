// The death temple's season, kept-run and run-end answers, over scripted answers of the stand-in.
#include "client/data/NRewardDeathTempleData.h"
#include "client/modes/survival/NSurvivalInfoGui.h"
#include "client/modes/survival/NSurvivalRewardNoticeGui.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <memory>

namespace {

using modestest::ModeServerTest;

class DeathTempleRepliesTest : public ModeServerTest {};

TEST_F(DeathTempleRepliesTest, TheSeasonAnswerShowsItsBandWhenTheTableHasItAndEmptiesTheUncollectedReward) {
    NRewardDeathTempleData band;
    band.m_Index = 12;
    band.m_RewardType = 1;
    band.m_RankMin = 4;
    band.m_RankMax = 10;
    m_Data->m_RewardDeathTempleDataLoad = true;
    m_Data->m_RewardDeathTempleDataMap.Insert(12, std::make_shared<NRewardDeathTempleData>(band));
    eng::SceneObject* screen = eng::SceneObject::Create("SurvivalScreen");
    auto* widget = screen->AddComponent<NSurvivalInfoGui>();
    widget->m_NewRewardMark = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Mark", screen));
    struct Case {
        const char* name;
        std::uint32_t rewardRow;
        bool shown;
    };
    for (const Case& c : {Case{"a band of the table", 12, true}, Case{"no such band", 99, false}}) {
        SCOPED_TRACE(c.name);
        NDeathTempleInfo& info = m_Survival->m_DeathTempleInfo;
        info.m_seasonReward = 5;
        info.m_seasonRewardID = c.rewardRow;
        widget->m_NewRewardMark.Get()->SetActive(true);
        m_Server->SetReply("DeathTempleSeasonReward", R"({"ret_code":0})");
        ASSERT_TRUE(Run(m_Session->Process_SurvivalSeasonReward()));
        NSurvivalRewardNoticeGui* notice = NSurvivalRewardNoticeGui::sm_Instance.Get();
        ASSERT_EQ(notice != nullptr, c.shown);
        if (notice) {
            ASSERT_NE(notice->Row(), nullptr);
            EXPECT_EQ(notice->Row()->m_Index, 12);
            EXPECT_EQ(notice->m_TxRank.Get()->Text(), "4 - 10");
            eng::World::DestroyImmediate(&notice->Owner());
        }
        EXPECT_EQ(info.m_seasonReward, 0u);
        EXPECT_EQ(info.m_seasonRewardID, 0u);
        EXPECT_FALSE(widget->m_NewRewardMark.Get()->ActiveSelf());
    }
}

TEST_F(DeathTempleRepliesTest, CollectingTheKeptRunMakesItTheLastRun) {
    NDeathTempleInfo& info = m_Survival->m_DeathTempleInfo;
    info.m_CurrentScore = 7;
    info.m_CurrentWave = 3;
    m_Server->SetReply("DeathTempleReward",
                       R"({"ret_code":0,"reward_data_list":[{"reposit":3,"count":40,"final_count":1040}]})");
    ASSERT_TRUE(Run(m_Session->Process_DeathTempleReward()));
    EXPECT_EQ(m_Survival->LAST_POINT, 7u);
    EXPECT_EQ(m_Survival->LAST_WAVE, 3u);
    EXPECT_EQ(info.m_CurrentScore, 0u);
    EXPECT_EQ(info.m_CurrentWave, 0u);
    // The result panel opened over the screen and listed the rewards, once.
    EXPECT_TRUE(m_Survival->m_RewardList.empty());
}

TEST_F(DeathTempleRepliesTest, ARunsEndRecordsTheLeaguePointsGainedOrLost) {
    struct Case {
        NGameResult result;
        std::uint32_t lpAfter;
        std::int64_t gained;
    };
    NGameManager* battle = StartBattle(NGameMode::DeathTemple);
    for (const Case& c : {Case{NGameResult::CLEAR, 365, 25}, Case{NGameResult::FAIL, 320, -45}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        battle->m_GameState = NGameState::NGameState_GameClearWait;
        m_Survival->m_DeathTempleInfo.SetSurvivalLeaguePoint(c.lpAfter -
                                                             static_cast<std::uint32_t>(c.gained));
        m_Server->SetReply("DeathTemplelClearGame", R"({"ret_code":0,"deathTempleInfo":{"lp":)" +
                                                        std::to_string(c.lpAfter) +
                                                        R"(},"reward_data_list":[]})");
        ASSERT_TRUE(Run(m_Session->Process_SurvivalClear(20, 3.0f, 5, eng::TimeSpan(), c.result)));
        EXPECT_EQ(m_Survival->LAST_GET_LP, c.gained);
        EXPECT_EQ(m_Survival->m_DeathTempleInfo.SurvivalLeaguePoint(), c.lpAfter);
        // A lost run ends in the clear state at once like a won one.
        EXPECT_EQ(battle->m_GameState, NGameState::NGameState_GameClear);
        EXPECT_EQ(m_Stage->ResultGameData().Success(), c.result == NGameResult::CLEAR);
    }
    EndBattle();
}

}  // namespace
