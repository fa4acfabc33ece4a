// A unit whose model never loaded plays its skills on the unit's own animator: its ultimate ends with that
// animator's skill state, so that it never holds the battle for ever.
#include "tests/client/battle/realtime/units/RealTurnAiFixture.h"

#include <gtest/gtest.h>

namespace {

using rtai::RealTurnAiFixture;

class UnitWithoutModelTest : public RealTurnAiFixture {
protected:
    void SetUp() override {
        RealTurnAiFixture::SetUp();
        StartDuel({1, 0, 0});
        m_Theirs->Owner().SetPosition({1.2f, 0, 0});
        eng::testing::RunFrames(1, rtai::kStep);
    }
};

TEST_F(UnitWithoutModelTest, AnUltimateEndsWhenTheUnitsSkillStateHasPlayedThrough) {
    NRealTurnAi& ai = Rt(m_Mine);
    ASSERT_EQ(ai.SetAiState_Skill(Row(900), {eng::Ref<NPlayer>(m_Theirs)}, false, {}, {}),
              NSkillPermission::SkillPermission_Success);
    Update({m_Mine});
    ASSERT_TRUE(ai.m_SetSyncPlay);
    EXPECT_TRUE(m_Battle->IsUltimatePlaying(nullptr));
    // The skill state lasts 1.2 s.
    Update({m_Mine}, 10);
    EXPECT_TRUE(m_Battle->IsUltimatePlaying(nullptr)) << "still within the skill state";
    Update({m_Mine}, 5);
    EXPECT_FALSE(m_Battle->IsUltimatePlaying(nullptr));
    EXPECT_FALSE(m_Battle->IsTurnQueueAction());
    EXPECT_EQ(ai.AiState(), NAiState::AiState_None);
    EXPECT_EQ(Fight(m_Mine).m_PostSkillNotices, (std::vector<std::pair<int, int>>{{900, 0}}));
}

}  // namespace
