// Two units of the real-time battle under the battle manager's own frame: the manager lets them think and
// update, the attack clock queues a base attack, the manager's queue pass hands the turn to the unit, and the
// unit walks up and strikes.
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "tests/client/battle/realtime/units/RealTurnAiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using rtai::RealTurnAiFixture;

// The battle manager, noting every unit its queue pass hands a turn to (the whole queue of a pass: the duel
// queues one unit at a time).
class TurnRecordingManager : public NRealTurnGameManager {
    ENG_CLASS(TurnRecordingManager, NRealTurnGameManager)
public:
    static inline std::vector<NPlayer*> sm_Turns;

    void ProcQueue() override {
        for (const NQueueInfo& info : m_QueuePlayerList) {
            sm_Turns.push_back(info.m_Player.Get());
        }
        NRealTurnGameManager::ProcQueue();
    }
};

class RealTurnDuelTest : public RealTurnAiFixture {
protected:
    void SetUp() override {
        RealTurnAiFixture::SetUp();
        m_Turns.clear();
        testsupport::SetTriedMode(NGameMode::Adventure);
        m_Manager = eng::SceneObject::Create("Battle")->AddComponent<TurnRecordingManager>();
        m_Manager->m_GameState = NGameState::NGameState_BattleBegin;
        eng::SceneObject::Create("Screen")->AddComponent<NSceneGameRootGui>();
        m_Mine = Fighter(NTeamFlag::User, {0, 0, 0}, {1, 0, 0});
        m_Theirs = Fighter(NTeamFlag::Enemy, {6, 0, 0}, {-1, 0, 0});
        // Base attacks only: the enemy's automatic skills would take the turns first.
        Rt(m_Theirs).SetLockSkillAttack(true);
        Rt(m_Theirs).SetLockUltimate(true);
    }
    // Frames of the manager until the condition holds.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            eng::testing::RunFrames(1, rtai::kStep);
        }
        return done();
    }

    TurnRecordingManager* m_Manager = nullptr;
    std::vector<NPlayer*>& m_Turns = TurnRecordingManager::sm_Turns;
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

ENG_OPERATIONS(TurnRecordingManager)
