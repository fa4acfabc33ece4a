// Two units of the real-time battle under the battle manager's own frame: the manager lets them think and
// update, the attack clock queues a base attack, the queue's turn is handed to the unit, and the unit walks
// up and strikes.
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "tests/client/battle/realtime/units/RealTurnAiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using rtai::RealTurnAiFixture;

class RealTurnDuelTest : public RealTurnAiFixture {
protected:
    void SetUp() override {
        RealTurnAiFixture::SetUp();
        testsupport::SetTriedMode(NGameMode::Adventure);
        m_Manager = eng::SceneObject::Create("Battle")->AddComponent<NRealTurnGameManager>();
        m_Manager->m_GameState = NGameState::NGameState_BattleBegin;
        eng::SceneObject::Create("Screen")->AddComponent<NSceneGameRootGui>();
        m_Mine = Fighter(NTeamFlag::User, {0, 0, 0}, {1, 0, 0});
        m_Theirs = Fighter(NTeamFlag::Enemy, {6, 0, 0}, {-1, 0, 0});
        // Base attacks only: the enemy's automatic skills would take the turns first.
        Rt(m_Theirs).SetLockSkillAttack(true);
        Rt(m_Theirs).SetLockUltimate(true);
    }
    // Frames of the manager until the condition holds; each frame the first queued unit gets its turn, as
    // the queue pass will hand it.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            eng::testing::RunFrames(1, rtai::kStep);
            if (!m_Manager->m_QueuePlayerList.empty()) {
                NRealTurnGameManager::NQueueInfo turn = m_Manager->m_QueuePlayerList.front();
                m_Manager->m_QueuePlayerList.erase(m_Manager->m_QueuePlayerList.begin());
                if (NPlayer* unit = turn.m_Player.Get()) {
                    m_Turns.push_back(unit);
                    unit->m_Ai->OnAiNotify_TurnQueueAction();
                }
            }
        }
        return done();
    }

    NRealTurnGameManager* m_Manager = nullptr;
    std::vector<NPlayer*> m_Turns;
};

TEST_F(RealTurnDuelTest, TheAttackClockBringsATurnAndTheUnitWalksUpAndStrikes) {
    const auto strikes = [](NPlayer* unit) { return Rt(unit).m_SetSyncPlay && unit->m_Ai->AniSkill() > 0; };
    ASSERT_TRUE(RunUntil([&] { return strikes(m_Mine); }, 60));
    EXPECT_NE(std::find(m_Turns.begin(), m_Turns.end(), m_Mine), m_Turns.end())
        << "the strike came by a turn";
    EXPECT_EQ(Rt(m_Mine).AiState(), NAiState::AiState_Attack);
    const float reach = 1.0f + m_Theirs->GetRadius();
    EXPECT_LE(eng::Distance(m_Mine->Owner().Position(), m_Theirs->Owner().Position()), reach + 0.01f);

    // The animation reports its start and ends: the unit is idle again and its clock starts over.
    Rt(m_Mine).OnSkill(NSkillPermission::SkillPermission_Success, Rt(m_Mine).m_ActiveSkillData, nullptr);
    EXPECT_EQ(Rt(m_Mine).m_TurnQueueProcTime, 0.0f);
    Rt(m_Mine).AniState_Skill(0);
    ASSERT_TRUE(RunUntil([&] { return Rt(m_Mine).AiState() == NAiState::AiState_None; }, 2));
    // And the next base attack comes by the clock again.
    const std::size_t turns = m_Turns.size();
    ASSERT_TRUE(RunUntil([&] { return strikes(m_Mine); }, 30));
    EXPECT_GT(m_Turns.size(), turns);
}

}  // namespace
