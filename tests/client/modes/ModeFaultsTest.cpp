// Answers that once lost or misfiled data: each case keeps what the player has.
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NetProxyBase.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <functional>
#include <optional>

namespace {

using modestest::ModeServerTest;

class ModeFaultsTest : public ModeServerTest {};

TEST_F(ModeFaultsTest, AQuestClearMarksTheQuestThatWasStarted) {
    NetQuestInfo record;
    const std::vector<NetQuestInfo> boardFirst{record};
    record.quest_index = 5;
    const std::vector<NetQuestInfo> page2{record};
    m_Quests->SetQuestPage(0, &boardFirst);
    m_Quests->SetQuestPage(2, &page2);
    auto first = m_Quests->FindQuestInst(0, 0);
    auto played = m_Quests->FindQuestInst(2, 5);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(played, nullptr);
    // The stand-in knows quest 5 of page 2, open, its battle on stage 1.
    m_Server->SetStageRules({{1, testing_gameserver::StageRule{}}});
    // Its talk offers two rewards; the clear names the second.
    const testing_gameserver::StageReward item{
        NRewardWay::Clear, NRewardReposit::ItemInven, 5006, 1, 100.0f, 1};
    m_Server->SetQuestStages({{5, {1, 2, {}, {}, {item, item}}}});
    ASSERT_TRUE(m_Stage->StartQuestGame(2, 5));
    ASSERT_TRUE(RunQueue());
    // The start names the quest it was for; the board's own record is what its clear marks.
    ExpectBody("QuestStageStart", {R"(quest_index":5)", R"(quest_page":2)"}, {});
    ASSERT_TRUE(Run(m_Session->Process_QuestStageClear(0.0f, NGameResult::CLEAR, 1)));
    EXPECT_TRUE(played->QuestDone());
    EXPECT_EQ(played->BaseInfo().selecte_reward_index, 1);
    EXPECT_FALSE(first->QuestDone());
}

TEST_F(ModeFaultsTest, ADeathTempleAnswerWithoutItsLeagueRecordKeepsRankAndPoints) {
    m_Survival->m_DeathTempleInfo.m_myRank = 12;
    m_Survival->m_DeathTempleInfo.SetSurvivalLeaguePoint(340);
    m_Server->SetReply("DeathTempleInfo", R"({"ret_code":0,"skull":2})");
    ASSERT_TRUE(Run(m_Session->Process_SurvivalInfo(false)));
    // Without the league record the answer is ignored as a whole, its skulls included.
    EXPECT_EQ(m_Survival->m_DeathTempleInfo.m_Skull, 0);
    EXPECT_EQ(m_Survival->m_DeathTempleInfo.m_myRank, 12u);
    EXPECT_EQ(m_Survival->m_DeathTempleInfo.SurvivalLeaguePoint(), 340u);
}

TEST_F(ModeFaultsTest, ALostOrLeftDailyDungeonStillWritesBackWhatTheStartPaid) {
    struct Case {
        NGameResult result;
    };
    const Case cases[] = {{NGameResult::FAIL}, {NGameResult::EXIT}};
    std::uint32_t paid = 0;
    LoginPastTheUnlocks();
    TryStage(1);
    // Today's dungeon: the free run first, then the own weekday's easy price.
    const int today = eng::DateTime::Now().DayOfWeek();
    constexpr std::uint32_t kPrice = 40;
    // The attempt's stage stands on the server as today's dungeon's Easy stage.
    testing_gameserver::StageRule daily;
    daily.adventure = false;
    daily.dailyDayOfWeek = today;
    m_Server->SetStageRules({{1, daily}});
    ASSERT_TRUE(Run(m_Session->Process_DailyDungeonStart(today, 0, std::nullopt)));
    ASSERT_TRUE(Run(m_Session->Process_DailyDungeonClear(0.0f, NGameResult::CLEAR)));
    for (const Case& c : cases) {
        // A paid start: the start answer carries no balance, its clear does.
        ASSERT_TRUE(Run(m_Session->Process_DailyDungeonStart(today, 1, std::nullopt)));
        paid += kPrice;
        EXPECT_EQ(m_User->Ruby(), kRuby - paid + kPrice);
        ASSERT_TRUE(Run(m_Session->Process_DailyDungeonClear(0.0f, c.result)));
        EXPECT_EQ(m_User->Ruby(), kRuby - paid) << static_cast<int>(c.result);
    }
}

// A won clear answered OK but without its result is unreadable: its progress of 0 is not taken, which would
// have wiped the player's; the same answer to a lost battle, which applies no progress, is read.
TEST_F(ModeFaultsTest, AWonClearAnswerWithoutItsResultKeepsTheProgress) {
    struct Case {
        NGameResult result;
        bool read;
    };
    const Case cases[] = {{NGameResult::CLEAR, false}, {NGameResult::FAIL, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        StartBattle(NGameMode::Adventure);
        m_User->BaseInfo().highest_clear_advstage_index = 3;
        m_Server->SetReply("AdventureClear", R"({"ret_code":0,"adv_progress":0})");
        std::optional<bool> read;
        NetProxyBase::sm_OnReply = [&read](const NetProxyBase::ReplyNote& note) {
            if (note.packet == "AdventureClear") {
                read = note.read;
            }
        };
        ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, c.result)));
        NetProxyBase::sm_OnReply = nullptr;
        EXPECT_EQ(read, std::optional<bool>(c.read));
        EXPECT_EQ(m_User->BaseInfo().highest_clear_advstage_index, 3u);
        EndBattle();
    }
}

TEST_F(ModeFaultsTest, AStrandedClearOfEveryModeLeavesForTheLobbyAfterItsBox) {
    struct Case {
        const char* name;
        std::function<eng::Task(NSession&)> clear;
    };
    const Case cases[] = {
        {"story", [](NSession& s) { return s.Process_StoryClear(3.0f, NGameResult::CLEAR); }},
        {"league", [](NSession& s) { return s.Process_PvpClearGame(NGameResult::WIN, 3.0f); }},
        {"road trial", [](NSession& s) { return s.Process_RoadTrialClearGame(3.0f, NGameResult::CLEAR); }},
        {"invasion", [](NSession& s) { return s.Process_InvadeClear(3.0f, 50, NGameResult::CLEAR); }},
        {"raid", [](NSession& s) { return s.Process_RaidGameClear(3.0f, 10, NGameResult::CLEAR); }},
        {"tower", [](NSession& s) { return s.Process_InfinityClear(3.0f, NGameResult::CLEAR); }},
        {"event", [](NSession& s) { return s.Process_EventClear(3.0f, NGameResult::CLEAR); }},
        {"daily", [](NSession& s) { return s.Process_DailyDungeonClear(3.0f, NGameResult::CLEAR); }},
        {"death temple",
         [](NSession& s) {
             return s.Process_SurvivalClear(10, 3.0f, 2, eng::TimeSpan(), NGameResult::CLEAR);
         }},
        {"crystal dungeon",
         [](NSession& s) { return s.Process_AdventureDungeonClear(3.0f, NGameResult::CLEAR); }},
        {"quest", [](NSession& s) { return s.Process_QuestStageClear(0.0f, NGameResult::CLEAR, -1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case fights its own battle: the lobby that the case before reached took the last one away.
        StartBattle(NGameMode::Adventure);
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Game);
        m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
        m_Session->SetToSubSceneStage(NSceneStage::SceneStage_None);
        // No attempt was started: the stand-in refuses the key.
        m_Stage->TryGameData().m_GameKey = "no such key";
        ASSERT_TRUE(Run(c.clear(*m_Session)));
        // The lobby reached by the case before may still be sending its own requests ahead of the box.
        ASSERT_TRUE(RunPaced([] { return NOkMessageBox::sm_OkMessageBox.Get() != nullptr; }, 20000));
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(3);
        // The lobby is asked for, or already reached where its scene loads within the frames.
        EXPECT_TRUE(m_Session->ToSubSceneStage() == NSceneStage::SceneStage_Lobby ||
                    m_Session->m_LastSceneName.find("inlobby") != std::string::npos)
            << m_Session->m_LastSceneName;
        // The next case starts once this lobby has loaded and sent its own requests: its scene load would
        // otherwise take the next box away.
        RunPaced([this] { return m_Session->ToSubSceneStage() != NSceneStage::SceneStage_Lobby; }, 600);
        RunQueue();
    }
}

}  // namespace
