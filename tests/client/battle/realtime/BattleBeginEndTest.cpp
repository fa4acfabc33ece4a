/*
 * Moves a battle manager through its wave states by hand and checks what each change leaves
 * behind. The first tests build a battle in a chosen mode with Begin, set the state or the wave
 * index they need, then call SetGameState and step frames of fixed length, so every delay is a
 * count of frames. Objects are watched through eng::Ref, which turns false once its object is
 * gone. The last test skips the states and calls the buff clean-up directly on one unit of each
 * side.
 */
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/NWavePurposeGui.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/World.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/client/battle/ability/BuffUnitFixture.h"
#include "tests/support/BattleAttempt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using battletest::BattleTest;
using S = NGameState;

class BattleBeginEndTest : public BattleTest {
protected:
    // Also stores the battle in m_Battle, so a test that loops over cases always works on the
    // newest one.
    NRealTurnGameManager* Begin(NGameMode mode) {
        return m_Battle = MakeBattleWithSides<NRealTurnGameManager>(mode, S::NGameState_IntroWave);
    }
    // Puts a bare unit on the enemy side through a record in m_PlayerList. Callers run Begin
    // first, since the record goes into m_Enemy.
    NPlayer* EnemyUnit(const std::string& name) {
        NPlayer* unit = eng::SceneObject::Create(name)->AddComponent<NPlayer>();
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = unit;
        m_Enemy->m_PlayerList.push_back(record);
        return unit;
    }

    // Null until Begin has run.
    NRealTurnGameManager* m_Battle = nullptr;
};

TEST_F(BattleBeginEndTest, TheWaveGoalPanelShowsWhileAWaveIsFoughtOutsideTheLeagues) {
    NWavePurposeGui::RegisterTemplate();
    struct Case {
        const char* name;
        NGameMode mode;
        bool gameGuiShown;
        bool panel;
    };
    const Case cases[] = {
        {"an adventure", NGameMode::Adventure, true, true},
        {"a league match", NGameMode::Challenge, true, false},
        {"a friendly match", NGameMode::PvPFriend, true, false},
        {"the game interface hidden", NGameMode::Adventure, false, false},
    };
    for (const Case& c : cases) {
        Begin(c.mode);
        // Set before the state change, because the panel is looked up right after it with no frame
        // in between.
        MakeRootGui()->m_ShowGameGui = c.gameGuiShown;
        m_Battle->SetGameState(S::NGameState_BattleBegin);
        // A second reference to the same panel, so the test can tell the panel's own end from the
        // clearing of sm_Instance.
        const eng::Ref<NWavePurposeGui> panel = NWavePurposeGui::sm_Instance;
        EXPECT_EQ(static_cast<bool>(panel), c.panel) << c.name;
        if (panel) {
            EXPECT_TRUE(panel->EnableWavePurpose()) << c.name;
        }
        m_Enemy->m_WaveIndex = 1;
        m_Battle->SetGameState(S::NGameState_BattleEnd);
        // A frame of zero seconds lets the closing finish without any battle time passing. Where
        // no panel was expected, the checks below confirm that none appeared late, so the next
        // case starts without one.
        eng::testing::RunFrames(1, 0.0f);
        EXPECT_FALSE(panel) << c.name << ": closed at the wave's end";
        EXPECT_FALSE(NWavePurposeGui::sm_Instance) << c.name;
    }
}

TEST_F(BattleBeginEndTest, TheWaveGoalPanelClosesWhenTheBattleIsLost) {
    NWavePurposeGui::RegisterTemplate();
    Begin(NGameMode::Adventure);
    MakeRootGui()->m_ShowGameGui = true;
    m_Battle->SetGameState(S::NGameState_BattleBegin);
    const eng::Ref<NWavePurposeGui> panel = NWavePurposeGui::sm_Instance;
    ASSERT_TRUE(panel);
    // sm_Instance is empty as soon as this call returns, while the panel object itself is only
    // expected gone after the next frame.
    m_Battle->SetGameState(S::NGameState_GameOverWait);
    EXPECT_FALSE(NWavePurposeGui::sm_Instance) << "no wave goal stands over the defeat";
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_FALSE(panel) << "closed once its presentation ended";
}

TEST_F(BattleBeginEndTest, AnInvasionsBeatenDefendersVanishFourSecondsAfterTheWave) {
    Begin(NGameMode::Invade);
    const eng::Ref<NPlayer> first = EnemyUnit("Defender1");
    const eng::Ref<NPlayer> second = EnemyUnit("Defender2");
    // Written directly, so the battle stands in BattleBegin without going through SetGameState.
    m_Battle->m_GameState = S::NGameState_BattleBegin;
    m_Enemy->m_WaveIndex = 1;
    // The next intro must not spawn (and so clear) the enemy side before the wait is over.
    m_Battle->m_SkipWaveSpawn = true;
    m_Battle->SetGameState(S::NGameState_BattleEnd);
    eng::testing::RunFrames(2, 0.05f);
    EXPECT_EQ(m_Battle->GetGameState(), S::NGameState_IntroWave) << "the next intro starts after 0.1 s";
    // 2 + 76 frames of 0.05 s make 3.9 s since the wave's end, so both units still exist; three
    // more make 4.05 s and they are gone. The two checks bracket the four-second mark at frame 80.
    eng::testing::RunFrames(76, 0.05f);
    EXPECT_TRUE(first && second);
    eng::testing::RunFrames(3, 0.05f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(BattleBeginEndTest, AWaveEndInOtherModesKeepsTheBeatenUnits) {
    Begin(NGameMode::Adventure);
    const eng::Ref<NPlayer> unit = EnemyUnit("Enemy");
    m_Battle->m_GameState = S::NGameState_BattleBegin;
    m_Enemy->m_WaveIndex = 1;
    m_Battle->SetGameState(S::NGameState_BattleEnd);
    // 100 frames of 0.05 s are 5 s, well past the four seconds after which an invasion's units
    // vanish.
    eng::testing::RunFrames(100, 0.05f);
    EXPECT_TRUE(unit);
}

TEST_F(BattleBeginEndTest, ANewInvasionTroopLeadsBackIntoTheWaveIntro) {
    Begin(NGameMode::Invade);
    m_Battle->m_GameState = S::NGameState_BattleBegin;
    m_Battle->SetGameState(S::NGameState_SpawnTroop);
    // The troop is spawned and forces the stage intro although the game has long begun.
    ASSERT_TRUE(eng::testing::RunUntil([&] { return m_Battle->GetGameState() == S::NGameState_IntroWave; },
                                       40, 0.05f));
    EXPECT_FALSE(m_Battle->SkipWaveSpawn()) << "the intro took the skip instead of spawning the wave again";
}

// The wave-end clean-up over units that carry buffs.
class WaveEndBuffTest : public bufftest::BuffUnitTest {};

TEST_F(WaveEndBuffTest, ListedControlBuffsThatOnlyWaitEndWithTheWave) {
    // Rows 5 and 7 share one kind, so that only the active flag separates the buff that ends from
    // the one that stays. Row 4 is plain like row 1 but stays, which shows that the kind counts
    // too.
    SetBuffRows({{1, NBuffType::ForceJail},
                 {2, NBuffType::KickMarker},
                 {3, NBuffType::Assassination},
                 {4, NBuffType::Slow},
                 {5, NBuffType::EnergyCharge},
                 {7, NBuffType::EnergyCharge}});
    testsupport::SetTriedMode(NGameMode::Adventure);
    auto* battle = eng::SceneObject::Create("Battle")->AddComponent<NRealTurnGameManager>();
    auto* deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
    auto* enemy = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
    const Unit own = MakeUnit("Own");
    const Unit foe = MakeUnit("Foe", NTeamFlag::Enemy);
    // The first pair names its types, so both managers are handled as NCardManager and each side's
    // list gets its one unit.
    for (auto [side, unit] : {std::pair<NCardManager*, const Unit*>{deck, &own}, {enemy, &foe}}) {
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = unit->player;
        side->m_PlayerList.push_back(record);
    }
    std::vector<std::string> log;
    struct Case {
        const Unit* unit;
        int row;
        bool active;
        bool ends;
    };
    const Case cases[] = {
        {&own, 1, false, true}, {&own, 2, false, true}, {&own, 4, false, false},
        {&foe, 3, false, true}, {&foe, 5, false, true}, {&foe, 7, true, false},
    };
    // Keeps every buff alive after its unit drops it, so its end count can still be read below.
    std::vector<std::shared_ptr<NBuffInstance>> buffs;
    for (const Case& c : cases) {
        std::shared_ptr<NBuffInstance> buff = Apply(*c.unit, c.row, c.active);
        ASSERT_NE(buff, nullptr) << c.row;
        Log(buff).m_Log = &log;
        buffs.push_back(buff);
    }
    battle->ClearBuffException();
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        const Case& c = cases[i];
        // Exactly one end is expected, so a buff ended twice fails as well. Row 1 must count 1 and
        // be off its unit's list; row 4 must count 0 and still be on it.
        EXPECT_EQ(Log(buffs[i]).m_Ends, c.ends ? 1 : 0)
            << "row " << c.row << (c.active ? " active" : " plain");
        const auto& held = c.unit->ability->BuffInstList();
        EXPECT_EQ(std::find(held.begin(), held.end(), buffs[i]) == held.end(), c.ends) << "row " << c.row;
    }
}

}  // namespace
