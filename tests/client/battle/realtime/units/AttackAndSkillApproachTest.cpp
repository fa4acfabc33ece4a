// The attack and skill states of the real-time AI: the approach with its slack, the fixed-distance and self
// skills, the stop while an ultimate plays, the shared gap between skills, lost targets, the end of the
// animation, and a queued turn carried from the walk to the strike.
#include "engine/core/World.h"
#include "tests/client/battle/realtime/units/RealTurnAiFixture.h"

#include <gtest/gtest.h>

namespace {

using rtai::RealTurnAiFixture;

// The player's hero at the origin looking along +x; the enemy hero somewhere along +x, looking back.
class AttackAndSkillApproachTest : public RealTurnAiFixture {
protected:
    void SetUp() override {
        RealTurnAiFixture::SetUp();
        StartDuel({1, 0, 0});
        eng::testing::RunFrames(1, rtai::kStep);
    }
    // The order against the enemy, standing that far from it.
    void Attack(float dist) {
        m_Theirs->Owner().SetPosition({dist, 0, 0});
        Rt(m_Mine).SetAiState_Attack(Row(100), {eng::Ref<NPlayer>(m_Theirs)});
    }
    void UseSkill(int skill, float dist) {
        m_Theirs->Owner().SetPosition({dist, 0, 0});
        ASSERT_EQ(Rt(m_Mine).SetAiState_Skill(Row(skill), {eng::Ref<NPlayer>(m_Theirs)}, false, {}, {}),
                  NSkillPermission::SkillPermission_Success);
    }
    // The unit's animation was started by its state.
    static bool Strikes(NPlayer* unit) { return Rt(unit).m_SetSyncPlay && unit->m_Ai->AniSkill() > 0; }
    // The range that counts for a unit order against the enemy: the skill's reach and the enemy's radius.
    float Reach() const { return 1.0f + m_Theirs->GetRadius(); }
};

// A basic attack stands still up to 0.01 beyond its reach, a skill up to 0.1.
TEST_F(AttackAndSkillApproachTest, AnAttackerWalksBeyondASlackOf0_01AndASkillUserBeyond0_1) {
    struct Case {
        const char* name;
        int skill;  // 0: the basic attack
        float beyond;
        bool walks;
    };
    const Case cases[] = {
        {"attack just inside its slack", 0, 0.009f, false},
        {"attack just past its slack", 0, 0.02f, true},
        {"skill inside the wider slack", 500, 0.09f, false},
        {"skill past it", 500, 0.12f, true},
    };
    for (const Case& c : cases) {
        Rt(m_Mine).SetAiState_None();
        Rt(m_Mine).AniState_Skill(0);
        m_Battle->SetSkillWaitTime(0.0f);
        m_Mine->Owner().SetPosition({0, 0, 0});
        if (c.skill == 0) {
            Attack(Reach() + c.beyond);
        } else {
            UseSkill(c.skill, Reach() + c.beyond);
        }
        Rt(m_Mine).UpdateAi();
        EXPECT_EQ(Strikes(m_Mine), !c.walks) << c.name;
        EXPECT_EQ(m_Mine->m_Ai->m_Navi->m_NavMeshAgent->Enabled(), c.walks)
            << c.name << ": the agent is sent";
        Rt(m_Mine).NavStop(true);
    }
}

TEST_F(AttackAndSkillApproachTest, WhereASkillUserWalksDependsOnHowTheSkillIsAimedAndUsed) {
    struct Case {
        const char* name;
        bool certainPos;
        NApplyType applyType;
        bool atPosition;
        float enemyAt;
        bool walks;
        eng::Vector3 destination;
    };
    const Case cases[] = {
        {"a fixed-distance skill from 3 backs off to 5",
         true,
         NApplyType::Enemy,
         false,
         3.0f,
         true,
         {-2, 0, 0}},
        {"a fixed-distance skill from 4.8 is used on the spot",
         true,
         NApplyType::Enemy,
         false,
         4.8f,
         false,
         {}},
        {"a self skill never moves", false, NApplyType::Self, false, 10.0f, false, {}},
        {"a spot 5 away: 0.05 inside the range from the spot",
         false,
         NApplyType::Enemy,
         true,
         3.0f,
         true,
         {4.05f, 0, 0}},
    };
    for (const Case& c : cases) {
        m_Battle->SetSkillWaitTime(0.0f);
        Skill(501).m_CertainPos = c.certainPos;
        Skill(501).m_AttackRage = c.certainPos ? 5.0f : 1.0f;
        Skill(501).m_ApplyType = c.applyType;
        CommitSkills();
        NPlayer* unit = Fighter(NTeamFlag::User, {0, 0, 0}, {1, 0, 0});
        m_Theirs->Owner().SetPosition({c.enemyAt, 0, 0});
        const NAiBase::PlayerList targets{eng::Ref<NPlayer>(m_Theirs)};
        ASSERT_EQ(Rt(unit).SetAiState_Skill(Row(501), c.atPosition ? NAiBase::PlayerList{} : targets,
                                            c.atPosition, {5, 0, 0}, {}),
                  NSkillPermission::SkillPermission_Success)
            << c.name;
        Rt(unit).UpdateAi();
        EXPECT_EQ(Walking(unit), c.walks) << c.name;
        if (c.walks) {
            EXPECT_NEAR(Destination(unit).x, c.destination.x, 1e-3f) << c.name;
            EXPECT_NEAR(Destination(unit).z, c.destination.z, 1e-3f) << c.name;
        } else {
            EXPECT_TRUE(Strikes(unit)) << c.name;
        }
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
}

TEST_F(AttackAndSkillApproachTest, ApproachingUnitsStandStillWhileAnyUltimatePlaysAndGoOnAfterwards) {
    NPlayer* caster = Fighter(NTeamFlag::Enemy, {0, 0, 8});
    Rt(caster).SetActiveSkillData(Row(900));
    Rt(caster).AniState_Skill(900);
    ASSERT_TRUE(m_Battle->IsUltimatePlaying(nullptr));
    Attack(6.0f);
    Update({m_Mine}, 3);
    EXPECT_FALSE(Walking(m_Mine));
    EXPECT_EQ(m_Mine->Owner().Position().x, 0.0f);

    Rt(caster).AniState_Skill(0);
    Update({m_Mine}, 3);
    EXPECT_TRUE(Walking(m_Mine));
    EXPECT_GT(m_Mine->Owner().Position().x, 0.0f);
}

// The first active skill to start sets the shared 1 s gap; another unit's skill waits until it has run out,
// while basic attacks never wait.
TEST_F(AttackAndSkillApproachTest, ActiveSkillsOfAllUnitsStartAtMostOncePerSharedGap) {
    NPlayer* second = Fighter(NTeamFlag::User, {0, 0, 0.1f}, {1, 0, 0});
    NPlayer* third = Fighter(NTeamFlag::User, {0, 0, -0.1f}, {1, 0, 0});
    m_Theirs->Owner().SetPosition({1.2f, 0, 0});
    const NAiBase::PlayerList target{eng::Ref<NPlayer>(m_Theirs)};
    ASSERT_EQ(Rt(m_Mine).SetAiState_Skill(Row(500), target, false, {}, {}),
              NSkillPermission::SkillPermission_Success);
    ASSERT_EQ(Rt(second).SetAiState_Skill(Row(501), target, false, {}, {}),
              NSkillPermission::SkillPermission_Success);
    Rt(third).SetAiState_Attack(Row(100), target);
    for (NPlayer* unit : {m_Mine, second, third}) {
        unit->m_Ai->UpdateAi();
    }
    EXPECT_TRUE(Strikes(m_Mine));
    EXPECT_FLOAT_EQ(m_Battle->SkillWaitTime(), 1.0f);
    EXPECT_FALSE(Strikes(second)) << "waits for the gap";
    EXPECT_TRUE(Strikes(third)) << "a basic attack does not wait";
    second->m_Ai->UpdateAi();
    EXPECT_FALSE(Strikes(second));
    m_Battle->SetSkillWaitTime(0.0f);
    second->m_Ai->UpdateAi();
    EXPECT_TRUE(Strikes(second));
}

TEST_F(AttackAndSkillApproachTest, AnAttackWithNobodyWorthHittingIsDroppedWithItsReservation) {
    NPlayer* ally = Fighter(NTeamFlag::User, {1, 0, 0});
    NPlayer* fallen = Fighter(NTeamFlag::Enemy, {1, 0, 1}, {0, 0, 1}, 1001);
    fallen->m_Ability->SetHp(0);
    struct Case {
        const char* name;
        NPlayer* target;
    };
    const Case cases[] = {{"an ally", ally}, {"a fallen enemy", fallen}};
    for (const Case& c : cases) {
        NRealTurnAi& ai = Rt(m_Mine);
        ai.SetAiState_Attack(Row(100), {eng::Ref<NPlayer>(c.target)});
        ai.ReserveSkill(Row(500), m_Theirs, false, {}, {});
        ai.m_WaitForSkill = true;
        ai.UpdateAi();
        EXPECT_TRUE(ai.m_TargetList.empty()) << c.name;
        EXPECT_TRUE(ai.SkillReserveInfoList().empty()) << c.name;
        EXPECT_FALSE(ai.m_WaitForSkill) << c.name;
        EXPECT_FALSE(Strikes(m_Mine)) << c.name;
    }
    // A revive keeps the fallen ally it aims at.
    fallen->SetTeamFlag(NTeamFlag::User);
    Skill(501).m_ApplyType = NApplyType::TeamDeath;
    CommitSkills();
    NPlayer* healer = Fighter(NTeamFlag::User, {0, 0, 1}, {1, 0, 0});
    ASSERT_EQ(Rt(healer).SetAiState_Skill(Row(501), {eng::Ref<NPlayer>(fallen)}, false, {}, {}),
              NSkillPermission::SkillPermission_Success);
    Rt(healer).UpdateAi();
    ASSERT_EQ(Rt(healer).m_TargetList.size(), 1u);
    EXPECT_EQ(Rt(healer).m_TargetList[0].Get(), fallen);
    // A fallen ally taken off the field before the revive starts is no target any more: nobody is left.
    NPlayer* late = Fighter(NTeamFlag::User, {0, 0, 2}, {1, 0, 0});
    ASSERT_EQ(Rt(late).SetAiState_Skill(Row(501), {eng::Ref<NPlayer>(fallen)}, false, {}, {}),
              NSkillPermission::SkillPermission_Success);
    eng::World::DestroyImmediate(&fallen->Owner());
    Rt(late).UpdateAi();
    EXPECT_TRUE(Rt(late).m_TargetList.empty());
    EXPECT_EQ(Rt(late).AiState(), NAiState::AiState_None);
}

// Once the animation has ended the skill's end is told and the unit goes to its next state; a skill row
// without an animation ends the order at once.
TEST_F(AttackAndSkillApproachTest, TheOrderEndsWhenTheAnimationHasEnded) {
    NRealTurnAi& ai = Rt(m_Mine);
    Attack(1.0f);
    ai.UpdateAi();
    ASSERT_TRUE(Strikes(m_Mine));
    EXPECT_EQ(ai.AniSkill(), 100);
    ai.UpdateAi();
    EXPECT_EQ(ai.AiState(), NAiState::AiState_Attack) << "the animation still plays";
    ai.AniState_Skill(0);
    ai.UpdateAi();
    EXPECT_EQ(ai.AiState(), NAiState::AiState_None);
    EXPECT_EQ(Fight(m_Mine).m_PostSkillNotices, (std::vector<std::pair<int, int>>{{100, 0}}));

    // A skill stopped from outside (the battle clearing skills) is told its end once.
    Attack(1.0f);
    ai.UpdateAi();
    ASSERT_TRUE(Strikes(m_Mine));
    ai.StopSkillSync();
    ai.UpdateAi();
    EXPECT_EQ(ai.AiState(), NAiState::AiState_None);
    EXPECT_EQ(Fight(m_Mine).m_PostSkillNotices.size(), 2u);

    Skill(101).m_Mecanim0 = 0;
    CommitSkills();
    ai.SetAiState_Attack(Row(101), {eng::Ref<NPlayer>(m_Theirs)});
    ai.UpdateAi();
    EXPECT_TRUE(m_Log->Contains("UpdateAi_Attack:: skillMecanim is 0."));
    EXPECT_TRUE(ai.m_SetSyncPlay);
    EXPECT_FALSE(ai.m_WaitForSkill);
    ai.UpdateAi();
    EXPECT_EQ(ai.AiState(), NAiState::AiState_None);

    ai.SetAiState_Attack(nullptr, {});
    ai.UpdateAi();
    EXPECT_TRUE(m_Log->Contains("UpdateAi_Attack::m_ActiveSkillData is null"));
    EXPECT_EQ(ai.AiState(), NAiState::AiState_None);
}

// A walk that stands still for half a second at its target moves the unit on to its next state, which drops
// the attack's order: the attack ends there instead of striking with no skill.
TEST_F(AttackAndSkillApproachTest, AnAttackWhoseWalkStalledAtItsTargetEndsWithoutAStrike) {
    NRealTurnAi& ai = Rt(m_Mine);
    Attack(Reach());
    ASSERT_TRUE(ai.NavMove({Reach() + 1.0f, 0, 0}));
    ASSERT_TRUE(ai.IsNavActive());
    ai.m_LastMovePos = m_Mine->Owner().Position();
    ai.m_InvalidateNavTime = 1.0f;
    ai.UpdateAi();
    EXPECT_FALSE(Strikes(m_Mine));
    EXPECT_EQ(ai.AiState(), NAiState::AiState_None);
}

// An attacker turns first when its target is more than about 11 degrees off, a skill user at about 8.
TEST_F(AttackAndSkillApproachTest, AUnitTurnsToItsTargetBeforeItStrikes) {
    struct Case {
        const char* name;
        int skill;
        float degreesOff;
        bool turnsFirst;
    };
    const Case cases[] = {
        {"attack, 10 degrees", 0, 10.0f, false},
        {"attack, 13 degrees", 0, 13.0f, true},
        {"skill, 7 degrees", 500, 7.0f, false},
        {"skill, 10 degrees", 500, 10.0f, true},
    };
    for (const Case& c : cases) {
        m_Battle->SetSkillWaitTime(0.0f);
        NPlayer* unit = Fighter(NTeamFlag::User, {0, 0, 0}, {1, 0, 0});
        const float rad = c.degreesOff * 3.14159265f / 180.0f;
        m_Theirs->Owner().SetPosition({std::cos(rad), 0, std::sin(rad)});
        const NAiBase::PlayerList target{eng::Ref<NPlayer>(m_Theirs)};
        if (c.skill == 0) {
            Rt(unit).SetAiState_Attack(Row(100), target);
        } else {
            Rt(unit).SetAiState_Skill(Row(c.skill), target, false, {}, {});
        }
        Rt(unit).UpdateAi();
        EXPECT_EQ(Rt(unit).m_CalcRot, c.turnsFirst) << c.name;
        EXPECT_EQ(Strikes(unit), !c.turnsFirst) << c.name;
        if (c.turnsFirst) {
            Update({unit}, 10);
            EXPECT_TRUE(Strikes(unit)) << c.name << ": after the turn";
        }
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
}

// The turn queue hands the unit its reserved base attack: it walks up to the enemy, turns, strikes, and
// once the animation has reported its start and ended the unit is idle again with its clock restarted.
TEST_F(AttackAndSkillApproachTest, AQueuedTurnCarriesTheUnitFromTheWalkToTheStrike) {
    NRealTurnAi& ai = Rt(m_Mine);
    m_Theirs->Owner().SetPosition({6, 0, 0});
    ai.m_TurnQueueProcTime = 1.0f;
    ai.SetReserveBaseSkill(false, true, false);
    ASSERT_EQ(m_Battle->m_Queue.size(), 1u);
    ASSERT_EQ(m_Battle->m_Queue[0].first, m_Mine);
    ai.OnAiNotify_TurnQueueAction();
    ASSERT_EQ(ai.AiState(), NAiState::AiState_Attack);
    EXPECT_TRUE(ai.m_WaitForSkill);
    int frames = 0;
    while (!Strikes(m_Mine) && frames < 100) {
        Update({m_Mine, m_Theirs});
        ++frames;
    }
    ASSERT_TRUE(Strikes(m_Mine)) << "walked for " << frames << " frames";
    EXPECT_LE(eng::Distance(m_Mine->Owner().Position(), m_Theirs->Owner().Position()), Reach() + 0.01f);
    EXPECT_GT(m_Mine->Owner().Position().x, 3.0f);

    ai.m_TurnQueueProcTime = 0.7f;
    ai.OnSkill(NSkillPermission::SkillPermission_Success, ai.m_ActiveSkillData, nullptr);
    EXPECT_FALSE(ai.m_WaitForSkill);
    EXPECT_EQ(ai.m_TurnQueueProcTime, 0.0f);
    ai.AniState_Skill(0);
    Update({m_Mine});
    EXPECT_EQ(ai.AiState(), NAiState::AiState_None);
}

}  // namespace
