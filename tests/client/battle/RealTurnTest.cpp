/*
 * Drives the real-turn battle manager through its state changes on a hand-stepped clock and checks
 * the state, side moves or server request that follows. The first fixture builds a battle in
 * GameBegin with both sides attached, and the calls those sides receive are read back from
 * SideLog. Its tests push the manager with OnNotify_OnSpawnDeck or SetGameState, often stepping
 * frames of 0.05 s to reach the timed changes. The defeat fixture works with a test server: it
 * sets the tried mode, then creates the battle, ends it with GameOver and compares the number of
 * posts before and after.
 */
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/NRealTurnDeckManager.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "client/wire/NGameResult.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using battletest::BattleTest;
using battletest::SideLog;
using GameState = NGameState;

class RealTurnTest : public BattleTest {
protected:
    // GameBegin is the one starting point from which an unforced spawn notice leads on to the wave
    // intro, so tests that need another state overwrite it afterwards.
    NRealTurnGameManager* Begun(NGameMode mode) {
        return MakeBattleWithSides<NRealTurnGameManager>(mode, GameState::NGameState_GameBegin);
    }
};

TEST_F(RealTurnTest, ThePlayersSpawnedTeamLeadsThroughTheWaveIntroIntoTheBattle) {
    NRealTurnGameManager* battle = Begun(NGameMode::Adventure);
    ASSERT_EQ(battle->GetGameState(), GameState::NGameState_GameBegin);
    battle->OnNotify_OnSpawnDeck(false);
    EXPECT_EQ(battle->GetGameState(), GameState::NGameState_IntroWave);
    // The first wave's readiness is tested after 0.5 + 0.5 s; a pause dialog holds it.
    eng::SceneObject* pause = &eng::SceneObject::Create("Pause")->AddComponent<NGamePauseDlg>()->Owner();
    // 40 frames of 0.05 s make 2 s, twice the readiness delay, so it is the dialog that holds the
    // state and not a delay still running.
    eng::testing::RunFrames(40, 0.05f);
    EXPECT_EQ(battle->GetGameState(), GameState::NGameState_IntroWave);
    // The dialog has to be gone before the next frame, hence the immediate destruction; the intro
    // then gets up to 2 s more to finish.
    eng::World::DestroyImmediate(pause);
    ASSERT_TRUE(eng::testing::RunUntil(
        [&] { return battle->GetGameState() == GameState::NGameState_BattleBegin; }, 40, 0.05f));
    // Both sides must have been told to move by the time the battle begins: the deck's entry ends
    // in 0, the enemy's in -1.
    EXPECT_NE(std::find(SideLog().begin(), SideLog().end(), "deck:Move:User:0"), SideLog().end());
    EXPECT_NE(std::find(SideLog().begin(), SideLog().end(), "enemy:Move:Enemy:-1"), SideLog().end());

    // A beaten wave: the player regroups on its spot and the next intro starts 0.1 s later.
    m_Enemy->m_WaveIndex = 1;
    // Without this the deck entry left by the intro would satisfy the search below even if
    // BattleEnd moved nobody.
    SideLog().clear();
    battle->SetGameState(GameState::NGameState_BattleEnd);
    EXPECT_NE(std::find(SideLog().begin(), SideLog().end(), "deck:Move:User:0"), SideLog().end());
    // One frame is 0.05 s, short of the 0.1 s delay. Two more reach 0.15 s, clearly past it, so
    // the test does not hang on rounding at exactly 0.1.
    eng::testing::RunFrames(1, 0.05f);
    EXPECT_EQ(battle->GetGameState(), GameState::NGameState_BattleEnd);
    eng::testing::RunFrames(2, 0.05f);
    EXPECT_EQ(battle->GetGameState(), GameState::NGameState_IntroWave);
}

// A unit of the player's that never reaches its battle spot: its way is never done (it cannot move).
class NeverArrivingAi : public NAiBase {
    ENG_CLASS(NeverArrivingAi, NAiBase)
public:
    // Replaces the base update without calling it and sets Move again on each call, so an intro
    // waiting for the unit to finish its way gets no such sign from it.
    void Update() override { m_AiState = NAiState::AiState_Move; }
};

TEST_F(RealTurnTest, AUnitThatNeverReachesItsSpotHoldsTheIntroOnlyForItsBound) {
    NRealTurnGameManager* battle = Begun(NGameMode::Adventure);
    eng::SceneObject* body = eng::SceneObject::Create("Stuck");
    auto* unit = body->AddComponent<NPlayer>();
    auto* ai = body->AddComponent<NeverArrivingAi>();
    unit->m_Ai = ai;
    auto record = std::make_shared<NPlayerStateInfo>();
    record->m_Player = unit;
    // The intro can only wait for units it finds in the deck's list, so the hand-made unit is
    // entered there before the spawn notice.
    m_Deck->m_PlayerList.push_back(record);
    // The capture has to be open before the intro starts, or the warning given at the bound would
    // be missed.
    eng::testing::LogCapture log;

    battle->OnNotify_OnSpawnDeck(false);
    ASSERT_EQ(battle->GetGameState(), GameState::NGameState_IntroWave);
    // Well within the bound the intro still waits for it, and the battle's clock stands.
    eng::testing::RunFrames(100, 0.05f);
    // 100 frames of 0.05 s are 5 s, half of the 10 s bound named in the warning.
    EXPECT_EQ(battle->GetGameState(), GameState::NGameState_IntroWave);
    EXPECT_EQ(battle->PlayTime(), 0.0f);
    // Past it the battle begins with the unit where it stands, and the clock (and so the time limit) runs.
    ASSERT_TRUE(eng::testing::RunUntil(
        [&] { return battle->GetGameState() == GameState::NGameState_BattleBegin; }, 200, 0.05f));
    // The 200 frames allowed above reach 15 s in all, so the bound falls inside them. The warning
    // shows that the wait ran out, as opposed to the unit having arrived.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "IntroWave: units not at their battle spots after 10 s; the battle begins"));
    eng::testing::RunFrames(20, 0.05f);
    // 20 frames are 1 s of battle; asking for only half of it leaves room for frames spent around
    // the state change.
    EXPECT_GT(battle->PlayTime(), 0.5f);
    EXPECT_EQ(ai->AiState(), NAiState::AiState_Move);
}

TEST_F(RealTurnTest, ASpawnedTeamStartsTheStageOnlyAtTheGameBeginUnlessForced) {
    NRealTurnGameManager* battle = Begun(NGameMode::Invade);
    // Writing the field directly skips whatever SetGameState does on entering a state, so only the
    // spawn notice is under test.
    battle->m_GameState = GameState::NGameState_BattleBegin;
    battle->OnNotify_OnSpawnDeck(false);
    EXPECT_EQ(battle->GetGameState(), GameState::NGameState_BattleBegin);
    // The argument forces the start: the same call from the same state now goes back to IntroWave,
    // where the unforced one was ignored.
    battle->OnNotify_OnSpawnDeck(true);
    EXPECT_EQ(battle->GetGameState(), GameState::NGameState_IntroWave);
}

TEST_F(RealTurnTest, ABattleEndedByForceGoesOnlyToItsEndStates) {
    NRealTurnGameManager* battle = Begun(NGameMode::Adventure);
    battle->m_GameState = GameState::NGameState_BattleBegin;
    // The flag sits on the deck but the manager's SetGameState obeys it. States that would carry
    // the battle on are dropped silently, leaving the current state in place, while GameOverWait
    // still passes.
    m_Deck->SetIsForceGameEnd(true);
    for (GameState refused : {GameState::NGameState_IntroWave, GameState::NGameState_BattleBegin,
                              GameState::NGameState_SpawnTroop}) {
        battle->SetGameState(refused);
        EXPECT_EQ(battle->GetGameState(), GameState::NGameState_BattleBegin) << eng::EnumName(refused);
    }
    battle->SetGameState(GameState::NGameState_GameOverWait);
    EXPECT_EQ(battle->GetGameState(), GameState::NGameState_GameOverWait);
}

TEST_F(RealTurnTest, TheTurnQueueKeepsOneEntryPerUnitAndSkill) {
    NRealTurnGameManager* battle = Begun(NGameMode::Adventure);
    NPlayer* a = eng::SceneObject::Create("A")->AddComponent<NPlayer>();
    NPlayer* b = eng::SceneObject::Create("B")->AddComponent<NPlayer>();
    // Both skills hold the same default contents, so it is their addresses that tell the queue
    // entries apart.
    NSkillData first;
    NSkillData second;
    battle->AddTurnQueue(a, &first);
    battle->AddTurnQueue(a, &first);
    battle->AddTurnQueue(a, &second);
    battle->AddTurnQueue(b, nullptr);
    battle->AddTurnQueue(nullptr, &first);
    // The repeated pair and the null unit are dropped, but a null skill is accepted: (a, first),
    // (a, second) and (b, null) make 3.
    EXPECT_EQ(battle->m_QueuePlayerList.size(), 3u);
    // Clearing goes by unit and ignores the skill, so both of a's entries leave and only b's
    // remains.
    battle->ClearTurnQueue(a);
    EXPECT_EQ(battle->m_QueuePlayerList.size(), 1u);
    // A unit gone since it was queued leaves the queue at the next pass.
    eng::World::DestroyImmediate(&b->Owner());
    battle->ProcQueue();
    EXPECT_FALSE(battle->ExistTurnQueue());
}

// The arena object stands midway between the sides' spots of the wave being fought, facing the enemy, from
// each battle begin to its end.
TEST_F(RealTurnTest, TheBattleCageStandsBetweenTheSidesWhileAWaveIsFought) {
    // The template's builder does nothing, as only the position, rotation and lifetime of the copy
    // matter. It must be registered before Find can return it.
    NObjectTemplate::Register("Resources/Test/Cage", "", [](eng::SceneObject&) {});
    NRealTurnGameManager* battle = Begun(NGameMode::Adventure);
    battle->m_BattleCagePrefab = NObjectTemplate::Find("Resources/Test/Cage");
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject* own = eng::SceneObject::Create("Spot");
        // Player spots lie at z 0, 10 and 20, enemy spots at 4, 14 and 24. An index off by one on
        // one side would move the midpoint by 5, so it cannot pass unnoticed.
        own->SetPosition({0.0f, 0.0f, 10.0f * static_cast<float>(i)});
        m_Deck->m_SpawnSpotList.emplace_back(own);
        eng::SceneObject* foe = eng::SceneObject::Create("Spot");
        foe->SetPosition({0.0f, 0.0f, 10.0f * static_cast<float>(i) + 4.0f});
        m_Enemy->m_SpawnSpotList.emplace_back(foe);
    }
    // Wave 1 pairs enemy spot 1 with player spot 2, one further on, so the cage belongs at (20 +
    // 14) / 2 = 17.
    m_Enemy->m_WaveIndex = 1;
    battle->SetGameState(GameState::NGameState_BattleBegin);
    // A copied Ref tests false once its object is destroyed, so it can still be asked after the
    // battle has ended.
    const eng::Ref<eng::SceneObject> cage = battle->m_BattleCageObj;
    ASSERT_TRUE(cage);
    // Player spot 2 at z 20, enemy spot 1 at z 14.
    EXPECT_FLOAT_EQ(cage->Position().z, 17.0f);
    // The enemy at 14 lies below the player at 20, so the cage's forward axis must point down z.
    EXPECT_NEAR((cage->Rotation() * eng::Vector3{0.0f, 0.0f, 1.0f}).z, -1.0f, 1e-5f);
    battle->SetGameState(GameState::NGameState_BattleEnd);
    // The frame lets a destruction that is put off until the end of a frame take place before the
    // check.
    eng::testing::RunFrames(1);
    EXPECT_FALSE(cage);
}

TEST_F(RealTurnTest, TheDeckPositionsOfAWaveStandAroundTheNextSpot) {
    NRealTurnDeckManager* deck = eng::SceneObject::Create("Deck")->AddComponent<NRealTurnDeckManager>();
    for (int i = 0; i < 4; ++i) {
        eng::SceneObject* spot = eng::SceneObject::Create("Spot");
        spot->SetPosition({static_cast<float>(i) * 10.0f, 0.0f, 0.0f});
        deck->m_SpawnSpotList.emplace_back(spot);
    }
    struct Case {
        int wave;
        // The x of the spot alone; slot 1's offset, measured once at the origin, is added in the
        // comparison.
        float x;
    };
    // Slot 1's place in the formation around a spot at the origin.
    const float slotX =
        deck->GetBattlePositionFromSpot(eng::Vector3{0.0f}, eng::Quaternion::Identity(), 1,
                                        deck->PrepareTroopType(), deck->PrepareFormationType(), false)
            .x;
    // Past the last spot the origin stands in.
    for (const Case& c : {Case{-3, 0.0f}, Case{0, 10.0f}, Case{2, 30.0f}, Case{3, 0.0f}}) {
        // A wave uses the spot after its own number: wave 0 takes spot 1 at x 10 and wave 2 takes
        // spot 3 at 30. Wave 3 would need a fifth spot, and wave -3 also comes out at 0.
        EXPECT_FLOAT_EQ(deck->GetBattlePosition(c.wave, 1).x, c.x + slotX) << c.wave;
    }
}

class RealTurnDefeatTest : public modestest::ModeServerTest {};

TEST_F(RealTurnDefeatTest, ALostBattleReportsTheModesFailureASecondLater) {
    TryStage(1);
    // The start goes through its checks before its request: the battle follows the start's answer.
    m_Stage->StartAdventureGame();
    // The battle is created only after the attempt holds its game key, which shows that the start
    // has been answered.
    ASSERT_TRUE(RunPaced([&] { return !m_Stage->TryGameData().m_GameKey.empty(); }));
    ASSERT_TRUE(RunQueue());
    testsupport::SetTriedMode(NGameMode::Adventure);
    m_ScreenBeforeBattle = NManagerBase::sm_BaseInstance;
    NRealTurnGameManager* battle = eng::SceneObject::Create("Battle")->AddComponent<NRealTurnGameManager>();
    // A frame of zero length lets the new components start without moving any timer.
    eng::testing::RunFrames(1, 0.0f);
    const std::size_t before = m_Server->PostCount("AdventureClear");
    EXPECT_EQ(before, 0u);
    // The failure goes out at the game's end; the second's wait comes after its answer.
    battle->SetGameState(GameState::NGameState_GameOver);
    ASSERT_TRUE(RunPaced([&] { return m_Server->PostCount("AdventureClear") > before; }));
    ASSERT_TRUE(RunQueue());
    // The queue, including the wait after the answer, has run out by now, so exactly one more post
    // means the defeat was not sent twice.
    EXPECT_EQ(m_Server->PostCount("AdventureClear"), before + 1);
    EXPECT_NE(LastPosted("AdventureClear").find("\"result\":2"), std::string::npos);
}

TEST_F(RealTurnDefeatTest, LostInvasionsAndDeathTempleRunsReportTheirFigures) {
    struct Case {
        NGameMode mode;
        const char* packet;
        const char* sent;  // a part of the request
    };
    const Case cases[] = {
        {NGameMode::Invade, "InvadeClear", "\"game_key\""},
        {NGameMode::DeathTemple, "DeathTemplelClearGame", "\"wave\":4"},
        {NGameMode::GuildWar, "GuildWarClearGame", "\"result\":{\"result\":2"},
    };
    for (const Case& c : cases) {
        testsupport::SetTriedMode(c.mode);
        auto* enemies = eng::SceneObject::Create("Enemies")->AddComponent<NEnemyManager>();
        // This is the number the DeathTemple case expects back as "wave":4, so the request must
        // read it from the enemy manager.
        enemies->m_WaveIndex = 4;
        NRealTurnGameManager* battle =
            eng::SceneObject::Create("Battle")->AddComponent<NRealTurnGameManager>();
        eng::testing::RunFrames(1, 0.0f);
        const std::size_t before = m_Server->PostCount(c.packet);
        battle->SetGameState(GameState::NGameState_GameOver);
        eng::testing::RunFrames(70);
        ASSERT_TRUE(RunQueue()) << c.packet;
        EXPECT_EQ(m_Server->PostCount(c.packet), before + 1) << c.packet;
        EXPECT_NE(LastPosted(c.packet).find(c.sent), std::string::npos) << LastPosted(c.packet);
        // Both objects go at once so that the next case does not find this battle or its wave
        // number.
        eng::World::DestroyImmediate(&battle->Owner());
        eng::World::DestroyImmediate(&enemies->Owner());
    }
}

}  // namespace

ENG_OPERATIONS(NeverArrivingAi)
