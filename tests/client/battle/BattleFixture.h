#pragma once

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/data/NStageData.h"
#include "client/model/battle/NStageInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Testing.h"
#include "tests/support/BattleAttempt.h"
#include "tests/support/ClientTest.h"

#include <string>
#include <type_traits>
#include <vector>

namespace battletest {

// What the sides were asked, in order: "deck:Init", "enemy:StopNave", ...
inline std::vector<std::string>& SideLog() {
    static std::vector<std::string> log;
    return log;
}

// A side that writes the battle manager's calls into the shared log. Its own frame (wave goals, defeat) is
// left out: these tests drive the battle manager alone.
template <class Side>
class RecordingSide : public Side {
public:
    void Update() override {}
    void Init() override {
        Side::Init();
        Note("Init");
    }
    void PrepairNextWave() override { Note("PrepairNextWave"); }
    void BackUpRecoverTransform() override { Note("BackUpRecoverTransform"); }
    void StopSync() override { Note("StopSync"); }
    void StopNave() override { Note("StopNave"); }
    void DestroyDeckGauge() override { Note("DestroyDeckGauge"); }
    void DeckPlayerMoveToBattleSpot(NTeamFlag teamFlag, int waveIdx, bool /*immMove*/) override {
        Note("Move:" + std::string(eng::EnumName(teamFlag)) + ":" + std::to_string(waveIdx));
    }
    void Note(const std::string& what) { SideLog().push_back(Name() + ":" + what); }
    std::string Name() const {
        return std::is_base_of_v<NDeckManager, Side> ? std::string("deck") : std::string("enemy");
    }
};

class TestDeck : public RecordingSide<NDeckManager> {
    ENG_CLASS(TestDeck, NDeckManager)
};
class TestEnemy : public RecordingSide<NEnemyManager> {
    ENG_CLASS(TestEnemy, NEnemyManager)
};

// The battle screen's root, remembering the states it was told.
class RecordingRootGui : public NSceneGameRootGui {
    ENG_CLASS(RecordingRootGui, NSceneGameRootGui)
public:
    void OnNotify_GameState(NGameState gameState) override { m_States.push_back(gameState); }
    std::vector<NGameState> m_States;
};

// A battle scene: the session and GUI root of a screen, the attempt of a stage of the mode, and on demand
// the battle options, the battle screen's root and both sides.
class BattleTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        SideLog().clear();
    }
    void TearDown() override {
        SideLog().clear();
        ClientTest::TearDown();
    }

    NStageInstance& Attempt(NGameMode mode) { return testsupport::SetTriedMode(mode); }

    template <class T = NGameManager>
    T* MakeBattle(NGameMode mode, NGameState sceneState = NGameState::NGameState_None) {
        Attempt(mode);
        T* battle = MakeScreen<T>();
        battle->m_GameState = sceneState;
        return battle;
    }
    NGameOption* MakeOption() { return eng::SceneObject::Create("Option")->AddComponent<NGameOption>(); }
    RecordingRootGui* MakeRootGui() {
        return eng::SceneObject::Create("RootGui")->AddComponent<RecordingRootGui>();
    }
    TestDeck* MakeDeck() { return eng::SceneObject::Create("Deck")->AddComponent<TestDeck>(); }
    TestEnemy* MakeEnemy() { return eng::SceneObject::Create("Enemy")->AddComponent<TestEnemy>(); }
    // A battle of the mode with both sides, past its first frame (a frame without time).
    template <class T = NGameManager>
    T* MakeBattleWithSides(NGameMode mode, NGameState sceneState = NGameState::NGameState_None) {
        T* battle = MakeBattle<T>(mode, sceneState);
        m_Deck = MakeDeck();
        m_Enemy = MakeEnemy();
        eng::testing::RunFrames(1, 0.0f);
        return battle;
    }

    TestDeck* m_Deck = nullptr;
    TestEnemy* m_Enemy = nullptr;
};

}  // namespace battletest

ENG_OPERATIONS(battletest::TestDeck)
ENG_OPERATIONS(battletest::TestEnemy)
ENG_OPERATIONS(battletest::RecordingRootGui)
