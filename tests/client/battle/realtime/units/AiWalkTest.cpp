// The real-time AI's walks: a move order against a skill in progress, the stop while an ultimate plays,
// the arrival that leads to the next state, and the synchronised walk to a pose.
#include "engine/cinema/CutScene.h"
#include "tests/client/battle/realtime/units/RealTurnAiFixture.h"

#include <gtest/gtest.h>

namespace {

using rtai::RealTurnAiFixture;

// Each test gets a running Adventure battle and one user unit at the centre facing +x, and adds
// the other units it needs.
class AiWalkTest : public RealTurnAiFixture {
protected:
    void SetUp() override {
        RealTurnAiFixture::SetUp();
        StartBattle(NGameMode::Adventure);
        m_Mine = Fighter(NTeamFlag::User, {0, 0, 0}, {1, 0, 0});
        // One frame passes after the unit is made, before a test gives its first order.
        eng::testing::RunFrames(1, rtai::kStep);
    }
    // The unit plays a skill: its animation and a cinematic that may or may not be cut short.
    static eng::CutScene* PlaySkill(NPlayer* unit, bool skippable) {
        eng::SceneObject* object = eng::SceneObject::Create("Cine");
        auto* cine = object->AddComponent<eng::CutScene>();
        // Three seconds is far longer than the single update the caller runs, so the cinematic
        // cannot end by itself and look as if it had been cut short.
        cine->SetDuration(3.0f);
        cine->SetIsSkippable(skippable);
        unit->m_CineHandle->PlayCine(object, eng::Vector3{1.0f}, 1.0f, true, false);
        // The cinematic and the animation number are set separately, and the test checks that a
        // cut ends both.
        unit->m_Ai->AniState_Skill(500);
        return cine;
    }
};

TEST_F(AiWalkTest, AMoveOrderCutsShortOnlyASkippableSkill) {
    struct Case {
        const char* name;
        bool skippable;
        bool walksAtOnce;
    };
    const Case cases[] = {{"skippable", true, true}, {"not skippable", false, false}};
    for (const Case& c : cases) {
        NPlayer* unit = Fighter(NTeamFlag::User, {0, 0, -4}, {1, 0, 0});
        PlaySkill(unit, c.skippable);
        ASSERT_TRUE(unit->m_Ai->IsSkillSync()) << c.name;
        Rt(unit).SetAiState_Move({6, 0, -4});
        // Checked before any update, so the order itself must do the cutting. Only the walk needs
        // the update that follows.
        EXPECT_EQ(unit->m_CineHandle->IsPlayingCine(), !c.skippable) << c.name;
        EXPECT_EQ(unit->m_Ai->AniSkill() == 0, c.skippable) << c.name;
        Update({unit});
        EXPECT_EQ(Walking(unit), c.walksAtOnce) << c.name;
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
}

TEST_F(AiWalkTest, AWalkStandsWhileAnUltimatePlaysAndEndsInTheNextStateOnArrival) {
    NPlayer* caster = Fighter(NTeamFlag::Enemy, {0, 0, 8});
    // The ultimate counts as playing through the caster's active skill and its animation number
    // together. No cinematic is involved.
    Rt(caster).SetActiveSkillData(Row(900));
    Rt(caster).AniState_Skill(900);
    NRealTurnAi& ai = Rt(m_Mine);
    ai.SetAiState_Move({4, 0, 0});
    Update({m_Mine}, 3);
    EXPECT_FALSE(Walking(m_Mine));
    // The signal stays raised while the walk is held, which is how the order survives until the
    // ultimate is over.
    EXPECT_TRUE(ai.GetAiStateInfo()->m_MoveSignal) << "asked again afterwards";

    // Animation number 0 ends the ultimate, and a single update is then enough to start the walk.
    Rt(caster).AniState_Skill(0);
    Update({m_Mine}, 1);
    EXPECT_TRUE(Walking(m_Mine));
    // Queued after the move order, because entering a move clears whatever next state was waiting.
    ai.SetAiState_Next(NAiState::AiState_Hold);
    Update({m_Mine}, 40);
    EXPECT_LE(eng::Distance(m_Mine->Owner().Position(), {4, 0, 0}), 0.5f);
    EXPECT_EQ(ai.AiState(), NAiState::AiState_Hold) << "the next state on arrival";
}

TEST_F(AiWalkTest, ASyncWalkEndsInItsPoseAndCinematic) {
    NRealTurnAi& ai = Rt(m_Mine);
    // The unit starts facing +x and also walks along +x, so ending up facing -z can only come from
    // the pose.
    const eng::Quaternion pose = eng::Quaternion::LookRotation({0, 0, -1});
    ai.SetAiState_Sync({3, 0, 0}, pose, "");
    Update({m_Mine}, 30);
    EXPECT_EQ(ai.AiState(), NAiState::AiState_None);
    EXPECT_GT(eng::Dot(m_Mine->Owner().Forward(), {0, 0, -1}), 0.999f);
    EXPECT_LE(eng::Distance(m_Mine->Owner().Position(), {3, 0, 0}), 0.5f);
}

// A buff that forbids moving holds a plain walk; a synchronised walk clears the unit's removable buffs and
// goes on.
TEST_F(AiWalkTest, ASyncWalkClearsTheBuffsThatHoldTheUnitWhereAPlainWalkWaits) {
    team::SetBuffRows(*m_Data, {7001});
    struct Case {
        const char* name;
        bool sync;
        bool held;
    };
    const Case cases[] = {{"a plain walk waits", false, true}, {"a synchronised walk goes on", true, false}};
    for (const Case& c : cases) {
        NPlayer* unit = Fighter(NTeamFlag::User, {0, 0, -4}, {1, 0, 0});
        Fight(unit).m_BuffsHold = true;
        // The result is asserted because a buff that was never added would leave the list empty
        // and let the synchronised case pass for nothing.
        ASSERT_NE(unit->m_Ability->AddBuffInstance(unit, unit, m_Data->FindBuffData(7001), nullptr, nullptr,
                                                   {}, false, false),
                  nullptr);
        if (c.sync) {
            Rt(unit).SetAiState_Sync({4, 0, -4}, {}, "");
        } else {
            Rt(unit).SetAiState_Move({4, 0, -4});
        }
        Update({unit}, 2);
        // A held unit keeps its buff and stands, while one that is not held has lost the buff and
        // walks, so one flag decides both checks.
        EXPECT_EQ(unit->m_Ability->BuffInstList().empty(), !c.held) << c.name;
        EXPECT_EQ(Walking(unit), !c.held) << c.name;
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
}

}  // namespace
