// A lost or abandoned battle reports itself with its mode's result request, once.
#include "client/battle/NEnemyManager.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/data/NAchieveDetailType.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/wire/NGameResult.h"
#include "engine/core/World.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using S = NGameState;

// Every mode's result packet, as the stand-in receives it.
const std::vector<std::string>& ResultPackets() {
    // A packet stands here once even if two modes share it, as Infinity and Dragon do, since a
    // second entry would make ResultPosts count its posts twice. The names have to match the
    // posted ones letter for letter.
    static const std::vector<std::string> packets = {
        "AdventureClear",     "AdventureDungeonClear", "InvadeClear",   "InfinityTowerClearGame",
        "GuildWarClearGame",  "DeathTemplelClearGame", "PvpClearGame",  "QuestStageClear",
        "DailyDungeonClear",  "EventStageClear",       "RaidGameClear", "AdventureStoryClear",
        "RoadTrialClearGame",
    };
    return packets;
}

class ResultRequestTest : public modestest::ModeServerTest {
protected:
    // Adding up all the result packets also catches a report sent under another mode's name, which
    // a count of the expected packet alone would miss.
    std::size_t ResultPosts() const {
        std::size_t count = 0;
        for (const std::string& packet : ResultPackets()) {
            count += m_Server->PostCount(packet);
        }
        return count;
    }
    // The result code the body carries in its result block (0 when it carries none).
    static int SentResult(const std::string& body) {
        std::smatch match;
        // The value has to be digits followed by a comma or a closing brace, so the outer block of
        // the same name is passed over: in "result":{"result":3} the first match fails at the
        // brace and the second gives 3.
        static const std::regex code("\"result\":([0-9]+)[,}]");
        return std::regex_search(body, match, code) ? std::stoi(match[1].str()) : 0;
    }
    // The mode is set before the battle exists, so the battle finds it from its first frame on.
    // This battle has an enemy side but no started stage behind it; StartedAdventure is the way to
    // one with a game key.
    NRealTurnGameManager* Battle(NGameMode mode, NGameState state) {
        testsupport::SetTriedMode(mode);
        m_Enemies = eng::SceneObject::Create("Enemies")->AddComponent<NEnemyManager>();
        // The wave and the damage are the figures that the death temple and raid rows look for in
        // their requests, "wave":4 and "damage":1234.
        m_Enemies->m_WaveIndex = 4;
        m_Enemies->SetDeckTotalDamage(1234);
        NRealTurnGameManager* battle =
            eng::SceneObject::Create("Battle")->AddComponent<NRealTurnGameManager>();
        eng::testing::RunFrames(1, 0.0f);
        // Written after the first frame, so nothing that frame does to the state survives, and
        // straight into the field, so the state is not entered through SetGameState.
        battle->m_GameState = state;
        return battle;
    }
    // Destroys at once rather than at a frame's end, so the next case never meets two battles.
    // Clearing m_Enemies matters as well: a battle from StartedAdventure brings no enemy side, and
    // a stale pointer would be destroyed a second time.
    void EndBattle(NRealTurnGameManager* battle) {
        eng::World::DestroyImmediate(&battle->Owner());
        if (m_Enemies) {
            eng::World::DestroyImmediate(&m_Enemies->Owner());
            m_Enemies = nullptr;
        }
        // Set by StartedAdventure, not by Battle, hence the check.
        if (m_ScreenBeforeBattle) {
            NManagerBase::sm_BaseInstance = m_ScreenBeforeBattle;
        }
    }
    // A started adventure battle on the first stage, keyed by the stand-in.
    NRealTurnGameManager* StartedAdventure() {
        TryStage(1);
        m_Stage->StartAdventureGame();
        // The key comes with the server's answer, so frames run until it is there and the queue is
        // then emptied. If either fails the result is null, which callers must check before using
        // the battle.
        if (!RunPaced([&] { return !m_Stage->TryGameData().m_GameKey.empty(); }) || !RunQueue()) {
            return nullptr;
        }
        testsupport::SetTriedMode(NGameMode::Adventure);
        // Has to be read before the battle is created, because EndBattle puts this value back as
        // the current screen.
        m_ScreenBeforeBattle = NManagerBase::sm_BaseInstance;
        NRealTurnGameManager* battle =
            eng::SceneObject::Create("Battle")->AddComponent<NRealTurnGameManager>();
        eng::testing::RunFrames(1, 0.0f);
        return battle;
    }

    NEnemyManager* m_Enemies = nullptr;
};

TEST_F(ResultRequestTest, EveryModeReportsItsDefeatAndItsExitWithItsOwnRequestAndResult) {
    struct Case {
        NGameMode mode;
        const char* packet;  // nullptr: nothing is sent
        int defeat;          // the result code sent on defeat (0: the request carries none)
        int exit;
        const char* sent;  // a part of both requests
    };
    const Case cases[] = {
        {NGameMode::Adventure, "AdventureClear", 2, 3, ""},
        {NGameMode::CrystalDungeon, "AdventureDungeonClear", 2, 3, ""},
        {NGameMode::Invade, "InvadeClear", 0, 0, "\"game_key\""},
        {NGameMode::Infinity, "InfinityTowerClearGame", 2, 3, ""},
        {NGameMode::Dragon, "InfinityTowerClearGame", 2, 3, ""},
        {NGameMode::GuildWar, "GuildWarClearGame", 2, 3, ""},
        {NGameMode::DeathTemple, "DeathTemplelClearGame", 2, 3, "\"wave\":4"},
        // The league loses rather than fails.
        {NGameMode::Challenge, "PvpClearGame", 5, 3, ""},
        {NGameMode::Quest, "QuestStageClear", 0, 0, "\"game_key\""},
        {NGameMode::GameView, nullptr, 0, 0, ""},
        {NGameMode::DailyDungeon, "DailyDungeonClear", 2, 3, ""},
        {NGameMode::Event, "EventStageClear", 2, 3, ""},
        {NGameMode::Raid, "RaidGameClear", 2, 3, "\"damage\":1234"},
        {NGameMode::Story, "AdventureStoryClear", 2, 3, ""},
        {NGameMode::RoadTrial, "RoadTrialClearGame", 2, 3, ""},
        {NGameMode::None, nullptr, 0, 0, ""},
        {NGameMode::Arena, nullptr, 0, 0, ""},
    };
    for (const Case& c : cases) {
        for (const bool exit : {false, true}) {
            const std::string what = std::string(eng::EnumName(c.mode)) + (exit ? " exit" : " defeat");
            NRealTurnGameManager* battle = Battle(c.mode, S::NGameState_BattleBegin);
            // Both counts are taken after the battle is set up and before it ends, so the
            // difference is what the ending sent.
            const std::size_t before = ResultPosts();
            const std::size_t own = c.packet ? m_Server->PostCount(c.packet) : 0;
            if (exit) {
                battle->OnGameExitGame();
            } else {
                battle->SetGameState(S::NGameState_GameOver);
            }
            // Seventy frames are about 1.17 seconds at sixty a second, so a request that waits up
            // to a second is still counted.
            eng::testing::RunFrames(70);
            ASSERT_TRUE(RunQueue()) << what;
            // For a mode without a packet, no result packet of any mode may go out, and the battle
            // must not believe that it sent one.
            if (!c.packet) {
                EXPECT_EQ(ResultPosts(), before) << what;
                EXPECT_FALSE(battle->ResultSent()) << what;
                EndBattle(battle);
                continue;
            }
            // The two counts work together: the total rising by one rules out an extra report, and
            // the mode's own count rising by one shows that the report was the right one.
            EXPECT_EQ(ResultPosts(), before + 1) << what;
            ASSERT_EQ(m_Server->PostCount(c.packet), own + 1) << what;
            const std::string body = LastPosted(c.packet);
            // A league match, for example, has to send 5 on defeat and 3 on exit, while an
            // invasion sends no code and SentResult gives 0 both times.
            EXPECT_EQ(SentResult(body), exit ? c.exit : c.defeat) << what << ": " << body;
            EXPECT_NE(body.find(c.sent), std::string::npos) << what << ": " << body;
            EndBattle(battle);
        }
    }
}

// A defeat reports the damage done to the gate; leaving gives the gate up without any.
TEST_F(ResultRequestTest, AGuildWarDefeatReportsItsGateDamageAndAnExitNone) {
    for (const bool exit : {false, true}) {
        NRealTurnGameManager* battle = Battle(NGameMode::GuildWar, S::NGameState_BattleBegin);
        // One of the gate's two defenders fell.
        m_Enemies->m_WaveUnitCount = 2;
        m_Enemies->m_DeckTotalKill = 1;
        // Worked out from the enemy side's counts set just above, so it has to be read while that
        // side still exists.
        const int damage = NGuildInven::GetTotalGateDamage();
        // With a figure above zero, a defeat that reported no damage could not pass.
        ASSERT_GT(damage, 0);
        if (exit) {
            battle->OnGameExitGame();
        } else {
            battle->SetGameState(S::NGameState_GameOver);
        }
        eng::testing::RunFrames(70);
        ASSERT_TRUE(RunQueue());
        if (exit) {
            // The first list has to be in the body and the second must be absent from it: an exit
            // carries code 3 and no damage field at all.
            ExpectBody("GuildWarClearGame", {"result\":{\"result\":3"}, {"damage"});
        } else {
            ExpectBody("GuildWarClearGame", {"damage\":" + std::to_string(damage)}, {});
        }
        EndBattle(battle);
    }
}

// The invasion's progress and the survival run's points are counted from the running enemy side.
TEST_F(ResultRequestTest, InvasionProgressAndSurvivalPointsCountTheRunningEnemySide) {
    NRealTurnGameManager* battle = Battle(NGameMode::Invade, S::NGameState_BattleBegin);
    // Replaces the 4 that Battle set. Wave 2 gives a progress of 60, and 3.2 points, rounded to 3.
    m_Enemies->m_WaveIndex = 2;
    EXPECT_EQ(NInvadeInven::GetInvadeProgress(false), 2 * 30);
    EXPECT_EQ(NSurvivalInven::GetTotalSurvivalPoint(), 3) << "round(2 x 2 x 0.8)";
    // Takes the enemy side away too, so the same two calls now have to cope without one and give
    // 0.
    EndBattle(battle);
    EXPECT_EQ(NInvadeInven::GetInvadeProgress(false), 0) << "no enemy side";
    EXPECT_EQ(NSurvivalInven::GetTotalSurvivalPoint(), 0) << "no enemy side";
}

TEST_F(ResultRequestTest, AnExitOnceTheClearIsOnItsWaySendsNothing) {
    // Battle writes these states into the field, so a post counted here would come from the exit
    // and not from entering the state.
    for (const NGameState state :
         {S::NGameState_GameClearWait, S::NGameState_GameClear, S::NGameState_GameReward}) {
        NRealTurnGameManager* battle = Battle(NGameMode::Adventure, state);
        const std::size_t before = ResultPosts();
        battle->OnGameExitGame();
        eng::testing::RunFrames(5);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(ResultPosts(), before) << eng::EnumName(state);
        EndBattle(battle);
    }
}

// The defeat's request and an exit from the pause dialog during the game over are one result: the battle
// sends the first and never the second, whichever comes first.
TEST_F(ResultRequestTest, ABattleSendsOneResultWhenADefeatAndAnExitMeet) {
    struct Case {
        const char* name;
        bool exitFirst;
        int result;
    };
    for (const Case& c : {Case{"defeat, then exit during the game over", false, 2},
                          Case{"exit during the game-over wait, then the game over", true, 3}}) {
        NRealTurnGameManager* battle = StartedAdventure();
        ASSERT_NE(battle, nullptr) << c.name;
        const std::string key = m_Stage->TryGameData().m_GameKey;
        const std::size_t before = m_Server->PostCount("AdventureClear");
        if (c.exitFirst) {
            // The exit comes while the game over is still pending, so the game over that follows
            // finds a result already sent and must leave it at that.
            battle->SetGameState(S::NGameState_GameOverWait);
            battle->OnGameExitGame();
            battle->SetGameState(S::NGameState_GameOver);
        } else {
            battle->SetGameState(S::NGameState_GameOver);
            // The defeat's request has to have arrived and its answer been handled before the
            // exit, or the test would not show which came first.
            ASSERT_TRUE(RunPaced([&] { return m_Server->PostCount("AdventureClear") > before; })) << c.name;
            ASSERT_TRUE(RunQueue()) << c.name;
            // The answer to the defeat can move the battle on to its fail state. The field is set
            // back so that the exit happens during the game over, without entering that state
            // again and so causing another defeat.
            battle->m_GameState = S::NGameState_GameOver;
            battle->OnGameExitGame();
        }
        // Gives a wrongly sent second request time to arrive before the counts are read.
        eng::testing::RunFrames(70);
        ASSERT_TRUE(RunQueue()) << c.name;
        EXPECT_EQ(m_Server->PostCount("AdventureClear"), before + 1) << c.name;
        EXPECT_EQ(m_Server->ResultRequestCount(key), 1u) << c.name;
        // The code tells which of the two was sent: 2 when the defeat came first, 3 when the exit
        // did.
        EXPECT_EQ(SentResult(LastPosted("AdventureClear")), c.result) << c.name;
        EndBattle(battle);
    }
}

// A lost battle resumed by the paid continue that loses again reports that defeat too.
TEST_F(ResultRequestTest, ABattleContinuedAfterItsDefeatReportsItsNextDefeat) {
    NRealTurnGameManager* battle = Battle(NGameMode::Adventure, S::NGameState_BattleBegin);
    // Taken once outside the loop, so the expected count grows with it: one more after the first
    // defeat, two more after the second. Sending one result holds for each defeat here, not for
    // the battle's whole life.
    const std::size_t before = m_Server->PostCount("AdventureClear");
    for (int defeat = 1; defeat <= 2; ++defeat) {
        battle->SetGameState(S::NGameState_GameOverWait);
        battle->SetGameState(S::NGameState_GameOver);
        eng::testing::RunFrames(5);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("AdventureClear"), before + static_cast<std::size_t>(defeat));
        // The continue's revive puts the battle back into the fight.
        battle->m_GameState = S::NGameState_BattleBegin;
    }
    EndBattle(battle);
}

// The stand-in answers a lost battle as it answers a clear: the answer leads to the defeat, which reports
// the beaten troop.
TEST_F(ResultRequestTest, ALostAdventureReachesTheDefeatAndReportsTheBeatenTroop) {
    NRealTurnGameManager* battle = StartedAdventure();
    ASSERT_NE(battle, nullptr);
    // Read after the stage was started, so reports made on the way into the battle do not count as
    // the defeat's.
    const std::size_t reports = m_Server->PostCount("AchievementUpdate");
    battle->SetGameState(S::NGameState_GameOver);
    // The fail state is reached through the server's answer, so it is waited for first, and the
    // report that follows it after that.
    ASSERT_TRUE(RunPaced([&] { return battle->GetGameState() == S::NGameState_GameFail; }));
    ASSERT_TRUE(RunPaced([&] { return m_Server->PostCount("AchievementUpdate") > reports; }));
    ASSERT_TRUE(RunQueue());
    ExpectBody("AchievementUpdate",
               {"type\":" + std::to_string(static_cast<int>(NAchieveDetailType::Troop_Death))}, {});
    EndBattle(battle);
}

// The league's answer to a lost match leads to the clear states after the request's wait of a second.
TEST_F(ResultRequestTest, ALostLeagueMatchLeadsOnASecondAfterItsAnswer) {
    // The match is started through the session first, since Battle starts none and the result
    // needs the key that the start brings.
    ASSERT_TRUE(Run(m_Session->Process_PvpStartGame(false, 0)));
    ASSERT_FALSE(m_Stage->TryGameData().m_GameKey.empty());
    NRealTurnGameManager* battle = Battle(NGameMode::Challenge, S::NGameState_BattleBegin);
    const std::size_t before = m_Server->PostCount("PvpClearGame");
    battle->SetGameState(S::NGameState_GameOver);
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(m_Server->PostCount("PvpClearGame"), before + 1);
    // At sixty frames a second, 48 frames are 0.8 seconds, too early for the clear; 24 more make
    // 1.2 seconds, past the wait.
    eng::testing::RunFrames(48);
    EXPECT_NE(battle->GetGameState(), S::NGameState_GameClear);
    eng::testing::RunFrames(24);
    EXPECT_EQ(battle->GetGameState(), S::NGameState_GameClear);
    EndBattle(battle);
}

// The friendly match tells the server nothing: it ends here as an unsuccessful clear, in every state.
TEST_F(ResultRequestTest, AFriendlyMatchEndsLocallyAsAnUnsuccessfulClear) {
    for (const bool exit : {false, true}) {
        NRealTurnGameManager* battle = Battle(NGameMode::PvPFriend, S::NGameState_BattleBegin);
        NResultGameData& result = m_Stage->ResultGameData();
        // The result is filled with a success, three waves and a base info beforehand, so that
        // each reset is visible and cannot be mistaken for a fresh result's defaults.
        result.SetSuccess(true);
        result.m_ClearWaveCount = 3;
        result.SetbaseInfo(std::make_shared<NetGameResultInfo>());
        const std::size_t before = ResultPosts();
        if (exit) {
            // The reward state is one in which an adventure's exit sends nothing and is left
            // alone; a friendly match still has to end from it.
            battle->m_GameState = S::NGameState_GameReward;
            battle->OnGameExitGame();
        } else {
            battle->SetGameState(S::NGameState_GameOver);
        }
        // Read before any frame has run: the clear state is set within the call itself, with no
        // answer to wait for.
        EXPECT_EQ(battle->GetGameState(), S::NGameState_GameClear) << exit;
        EXPECT_FALSE(result.Success()) << exit;
        EXPECT_EQ(result.m_ClearWaveCount, 0) << exit;
        EXPECT_EQ(result.baseInfo(), nullptr) << exit;
        eng::testing::RunFrames(5);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(ResultPosts(), before) << exit;
        EndBattle(battle);
    }
}

}  // namespace
