// A won adventure against the stand-in: each wave but the last reports the wave just won, the last one the
// clear.
#include "client/battle/NEnemyManager.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/BattleAttempt.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

using modestest::ModeServerTest;

class EnemyAdventureTest : public ModeServerTest {};

// Picks out the JSON bodies posted under one packet name, in the order the server lists its
// requests. The bodies are copies taken at the call, so a later post shows only in a new call;
// with none posted the result is empty.
std::vector<std::string> Posted(const testing_gameserver::GameServer& server, const std::string& packet) {
    std::vector<std::string> bodies;
    for (const auto& request : server.Requests()) {
        if (request.packet == packet) {
            bodies.push_back(request.json);
        }
    }
    return bodies;
}

TEST_F(EnemyAdventureTest, WonWavesReportTheWaveJustWonThenTheClear) {
    // The first stage of the chapter with three waves that nothing fills: each is won on its first frame.
    std::vector<NStageData> stages;
    // Rows 1 to 3 are copied from the loaded table and written back as the new rows. Only row 1
    // loses its troops; it is the stage tried below, so the swap has to come before TryStage.
    for (int i = 1; i <= 3; ++i) {
        NStageData& row = stages.emplace_back(*m_Data->FindStageData(i));
        if (i == 1) {
            row.m_SpawnWaveTroop0 = NSpawnTroopData{};
            row.m_SpawnWaveTroop1 = NSpawnTroopData{};
            row.m_SpawnWaveTroop2 = NSpawnTroopData{};
        }
    }
    testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, stages,
                              &NStageData::m_StageIndex);
    TryStage(1);
    ASSERT_TRUE(Run(m_Session->Process_AdventureStart()));
    ASSERT_FALSE(m_Stage->TryGameData().m_GameKey.empty());

    NGameManager* battle = eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
    testsupport::SetTriedMode(NGameMode::Adventure);
    NEnemyManager* enemy = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
    // The state each win must lead to: waves 0 and 1 end the battle only for now, wave 2 is the
    // last and goes to the clear.
    const NGameState after[] = {NGameState::NGameState_BattleEnd, NGameState::NGameState_BattleEnd,
                                NGameState::NGameState_GameClearWait};
    for (NGameState expected : after) {
        // A won wave leaves BattleBegin and stops the enemy side's processing, so both are set
        // again by hand before the next wave can be judged.
        battle->SetGameState(NGameState::NGameState_BattleBegin);
        enemy->m_ProcEnable = true;
        ASSERT_TRUE(RunPaced([&] { return battle->GetGameState() != NGameState::NGameState_BattleBegin; }));
        EXPECT_EQ(battle->GetGameState(), expected);
        ASSERT_TRUE(RunQueue());
    }
    // The clear may go out some frames after GameClearWait is reached, hence the polling with a
    // longer bound.
    ASSERT_TRUE(RunPaced([&] { return !Posted(*m_Server, "AdventureClear").empty(); }, 600));
    ASSERT_TRUE(RunQueue());
    const std::vector<std::string> waves = Posted(*m_Server, "AdventureWaveClear");
    ASSERT_EQ(waves.size(), 2u);
    // Wave 0 is the default, which the body leaves out.
    EXPECT_EQ(waves[0].find("\"wave_num\""), std::string::npos) << waves[0];
    EXPECT_NE(waves[1].find("\"wave_num\":1"), std::string::npos) << waves[1];
    EXPECT_EQ(Posted(*m_Server, "AdventureClear").size(), 1u);
    // The index moves on after the last wave too: 0, 1, 2, then 3.
    EXPECT_EQ(enemy->m_WaveIndex, 3);
}

}  // namespace
