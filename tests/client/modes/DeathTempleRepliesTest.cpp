// The death temple's season, kept-run and run-end answers, over scripted answers of the stand-in.
#include "client/base/NUtil.h"
#include "client/data/NRewardData.h"
#include "client/data/NRewardDeathTempleData.h"
#include "client/modes/survival/NSurvivalInfoGui.h"
#include "client/modes/survival/NSurvivalRewardNoticeGui.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <memory>
#include <string>

namespace {

using modestest::ModeServerTest;

// Three server answers are scripted here, and the tests check what the client makes of each: the
// season reward, the collected run and the end of a run. The answers carry little data, so each
// test first seeds m_Survival by hand, then runs the session call and reads back the store, the
// screen's widgets or the battle state. PlaceText, which words the rank in the season notice, is
// tested directly without a server call.
class DeathTempleRepliesTest : public ModeServerTest {};

// The reply holds nothing but a ret_code, so the band must come from the m_seasonRewardID held
// before the call: 12 finds the inserted row, 99 finds none and opens no notice. Both cases must
// still end with the reward emptied.
TEST_F(DeathTempleRepliesTest, TheSeasonAnswerShowsItsBandWhenTheTableHasItAndEmptiesTheUncollectedReward) {
    NRewardDeathTempleData band;
    band.m_Index = 12;
    band.m_RewardType = 1;
    band.m_RankMin = 4;
    band.m_RankMax = 10;
    auto bundle = std::make_shared<NRewardData>();
    auto rubies = std::make_shared<NRewardData::NRewardAmountInfo>();
    rubies->m_Reposit = NRewardReposit::RubyInven;
    // Equal bounds make the amount one definite number, the 300 that the expected message below is
    // built with.
    rubies->m_CountMin = rubies->m_CountMax = 300;
    bundle->AddReward(rubies);
    band.m_RewardData = bundle;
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
        // The reward, its row and the mark are set again in each pass because the pass before
        // cleared them; otherwise the zero checks of the second case would prove nothing.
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
            EXPECT_EQ(notice->m_Message.Get()->Text(),
                      eng::TextFormat::Format(NUtil::Localize("Message_DeathTower_RewardNotice"),
                                              NSurvivalRewardNoticeGui::PlaceText(band),
                                              NUtil::Localize("Item_NS_Ruby"), 300));
            // The notice is found through a static instance, so it has to be gone before the case
            // with row 99, which expects none.
            eng::World::DestroyImmediate(&notice->Owner());
        }
        EXPECT_EQ(info.m_seasonReward, 0u);
        EXPECT_EQ(info.m_seasonRewardID, 0u);
        EXPECT_FALSE(widget->m_NewRewardMark.Get()->ActiveSelf());
    }
}

// The notice's place: a top share (type 4), one place or a range of places (type 1); other kinds name none
// (a tier row, type 2, once read as a share).
TEST_F(DeathTempleRepliesTest, TheSeasonNoticeNamesThePlaceByTheRowsKind) {
    struct Case {
        std::int32_t type;
        std::uint32_t low;
        std::uint32_t high;
        std::string place;
    };
    // Type 4 uses only the upper bound, so 0 and 10 give 10. Type 1 compares the bounds: 3 and 3
    // name a single place, 4 and 10 a range. The type 2 row repeats the bounds of the type 4 row,
    // so only the type can make its text empty.
    const Case cases[] = {
        {4, 0, 10, eng::TextFormat::Format(NUtil::Localize("Format_RankingsRange_DeathTemple"), 10)},
        {1, 3, 3, eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), 3)},
        {1, 4, 10, eng::TextFormat::Format(NUtil::Localize("Format_RankingsRange"), 4, 10)},
        {2, 0, 10, ""},
        {3, 0, 0, ""},
    };
    for (const Case& c : cases) {
        NRewardDeathTempleData row;
        row.m_RewardType = c.type;
        row.m_RankMin = c.low;
        row.m_RankMax = c.high;
        EXPECT_EQ(NSurvivalRewardNoticeGui::PlaceText(row), c.place) << "type " << c.type;
    }
}

// The reply brings rewards but no score or wave. The last run's 7 and 3 can therefore only come
// from the current fields, which have to be copied before they are zeroed.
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
        // Both cases share one battle, and the first leaves it in the clear state, so the waiting
        // state is restored before each run end.
        battle->m_GameState = NGameState::NGameState_GameClearWait;
        // This seeds the points held before the run: 365 - 25 = 340 for the win. For the loss, -45
        // wraps as an unsigned number, and the unsigned subtraction wraps back to 320 + 45 = 365.
        // The gain is then the reply's lp minus the held one, +25 or -45.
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
