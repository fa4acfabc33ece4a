/*
 * Checks when a unit's AI may use a skill and what follows from the answer: the order of refusals,
 * who is held to costs, the payment, the reservation queue and the locks. Tests that change skill
 * rows edit them first, publish them with CommitSkills and only then spawn units and question
 * their AI. SkillPermission gives an answer, ReserveSkill stores a command,
 * OnAiNotify_TurnQueueAction runs or drops it, and OnSkill takes the cost. The tables run several
 * situations through the same steps, so what one case sets must not reach the next.
 */
#include "client/tutorial/NTutorialManagerGui.h"
#include "tests/client/battle/units/AiFixture.h"

#include <gtest/gtest.h>

namespace {

using aitest::AiFixture;
using P = NSkillPermission;

class SkillPermissionTest : public AiFixture {};

// Each case makes exactly one more refusal apply than the case after it, so that the table shows the order.
TEST_F(SkillPermissionTest, RefusalsAnswerInTheirFixedOrder) {
    struct Case {
        const char* name;
        int skill;
        bool noMana, noHp, cooling, lockSkillAttack, dead, heldByBuff, reserved, activeSame;
        P expected;
    };
    // The two Reserve rows at the end have different causes: a queued command, and an active skill
    // that is the same one. The row with activeSame alone shows that the second cause refuses
    // without any reservation.
    const Case cases[] = {
        {"mana before everything", 500, true, true, true, true, true, true, true, true,
         P::SkillPermission_Mana},
        {"hp next", 500, false, true, true, true, true, true, true, true, P::SkillPermission_Hp},
        {"cooling next", 500, false, false, true, true, true, true, true, true, P::SkillPermission_Cool},
        {"skill lock next", 500, false, false, false, true, true, true, true, true, P::SkillPermission_Fail},
        {"a base attack passes the skill lock", 100, false, false, false, true, true, true, true, true,
         P::SkillPermission_Death},
        {"death next", 500, false, false, false, false, true, true, true, true, P::SkillPermission_Death},
        {"held by a buff next", 500, false, false, false, false, false, true, true, true,
         P::SkillPermission_State},
        {"reserved next", 500, false, false, false, false, false, false, true, true,
         P::SkillPermission_Reserve},
        {"the same skill outside its cinematic", 500, false, false, false, false, false, false, false, true,
         P::SkillPermission_Reserve},
        {"free", 500, false, false, false, false, false, false, false, false, P::SkillPermission_Success},
    };
    // At level 1 the costs come to 55 mana and 110 HP. The refusing cases stay below them with 10
    // mana and 50 HP, and 1000 clears both.
    Skill(500).m_SpendMp = 50;
    Skill(500).m_SpendHp = 100;
    Skill(500).m_CoolTime = 10.0f;
    CommitSkills();
    for (const Case& c : cases) {
        // A new unit for each case, so that no lock, cool-down, reservation or active skill is
        // left over from the case before.
        NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
        NBattleBehaviourAi& ai = Ai(unit);
        const std::shared_ptr<const NSkillData> skill = Row(c.skill);
        unit->m_Ability->SetMana(c.noMana ? 10 : 1000);
        unit->m_Ability->SetHp(c.noHp ? 50 : 1000);
        if (c.cooling) {
            StartCoolDown(unit, *skill, 5.0f);
        }
        ai.SetLockSkillAttack(c.lockSkillAttack);
        unit->m_PlayerState = c.dead ? NPlayer::NPlayerState::Disable : NPlayer::NPlayerState::Enable;
        Abl(unit).m_Enabled = !c.heldByBuff;
        if (c.reserved) {
            ai.ReserveSkill(skill, nullptr, false, {}, {});
        }
        if (c.activeSame) {
            // The active skill is a copy in another object, so the Reserve answer cannot come from
            // comparing addresses.
            ai.SetActiveSkillData(std::make_shared<NSkillData>(*skill));
        }
        EXPECT_EQ(ai.SkillPermission(*skill, false), c.expected) << c.name;
    }
}

// Each unit has no mana and a running cool-down at once, so the answer tells which checks were
// applied. Mana means that the mana check held, Cool that it was skipped but the cool-down
// counted, and Success that both were skipped.
TEST_F(SkillPermissionTest, WhoPaysForSkillsDependsOnSideModeAndTutorial) {
    Skill(500).m_SpendMp = 50;
    Skill(500).m_CoolTime = 10.0f;
    CommitSkills();
    struct Case {
        const char* name;
        NTeamFlag team;
        NGameMode mode;
        bool tutorial;
        P expected;
    };
    const Case cases[] = {
        {"an enemy in an adventure stage fights without mana", NTeamFlag::Enemy, NGameMode::Adventure, false,
         P::SkillPermission_Cool},
        {"an enemy in a friendly duel pays", NTeamFlag::Enemy, NGameMode::PvPFriend, false,
         P::SkillPermission_Mana},
        {"the player's unit always pays", NTeamFlag::User, NGameMode::Adventure, false,
         P::SkillPermission_Mana},
        {"a tutorial holds nobody to mana or cool-downs", NTeamFlag::User, NGameMode::Adventure, true,
         P::SkillPermission_Success},
    };
    // The manager exists in every case, so it is the tutorial index that makes the difference: 1
    // lifts the checks, 0 leaves them in place.
    auto* tutorial = eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
    for (const Case& c : cases) {
        StartBattle(c.mode);
        tutorial->m_TutorialIndex = c.tutorial ? 1 : 0;
        NPlayer* unit = Spawn(c.team, {0, 0, 0});
        unit->m_Ability->SetMana(0);
        StartCoolDown(unit, *Row(500), 5.0f);
        EXPECT_EQ(Ai(unit).SkillPermission(*Row(500), false), c.expected) << c.name;
    }
}

// The second question is the control: the same disabled unit gets Death for skill 502. Death
// therefore applies to the unit all along, and the Grade answer for 901 must have come from an
// earlier check.
TEST_F(SkillPermissionTest, AnUltimateOfALowGradeHeroIsRefusedForGradeBeforeDeath) {
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0}, 1002);
    unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    EXPECT_EQ(Ai(unit).SkillPermission(*Row(901), false), P::SkillPermission_Grade);
    EXPECT_EQ(Ai(unit).SkillPermission(*Row(502), false), P::SkillPermission_Death);
}

TEST_F(SkillPermissionTest, TheCostIsPaidWhenTheSkillsOwnAnimationStartsAndNeverKills) {
    Skill(500).m_SpendMp = 50;
    Skill(500).m_SpendHp = 100;
    Skill(500).m_CoolTime = 10.0f;
    // OnSkill compares the playing animation with this number, so the cost waits until animation 4
    // is the current one.
    Skill(500).m_Mecanim0 = 4;
    CommitSkills();
    const std::shared_ptr<const NSkillData> skill = Row(500);
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    // Level 1: the costs grow 10 % to 55 mana and 110 HP.
    unit->m_Ability->SetHp(110);
    unit->m_Ability->SetMana(60);
    NBattleBehaviourAi& ai = Ai(unit);
    ASSERT_EQ(ai.SkillPermission(*skill, false), P::SkillPermission_Success) << "HP equal to the cost passes";

    ai.AniState_Skill(2);
    ai.OnSkill(P::SkillPermission_Success, skill, nullptr);
    EXPECT_EQ(unit->m_Ability->Mana(), 60) << "another animation plays: nothing is paid";
    EXPECT_FALSE(unit->m_SkillInven->IsSkillCool(*skill));

    // Now the numbers match: 60 - 55 leaves 5 mana, while 110 - 110 would leave 0 HP and is held
    // at 1. The cool-down begins in the same call, not when permission was given.
    ai.AniState_Skill(4);
    ai.OnSkill(P::SkillPermission_Success, skill, nullptr);
    EXPECT_EQ(unit->m_Ability->Mana(), 5);
    EXPECT_EQ(unit->m_Ability->Hp(), 1) << "the HP cost leaves one point";
    EXPECT_TRUE(unit->m_SkillInven->IsSkillCool(*skill));

    // A unit already at 0 pays nothing: "all but one HP" would give it one back.
    unit->m_Ability->SetHp(0);
    ai.OnSkill(P::SkillPermission_Success, skill, nullptr);
    EXPECT_EQ(unit->m_Ability->Hp(), 0);
}

// The queue is empty after the turn whether the command ran or was refused, so a refused skill is
// not tried again on a later turn.
TEST_F(SkillPermissionTest, TheQueueTurnRunsTheCommandOrDropsARefusedOne) {
    Skill(500).m_SpendMp = 50;
    CommitSkills();
    NPlayer* enemy = Spawn(NTeamFlag::Enemy, {3, 0, 0});
    struct Case {
        const char* name;
        int skill;
        int mana;
        bool held;
        NAiState state;
    };
    const Case cases[] = {
        {"a skill enters its state", 500, 1000, false, NAiState::AiState_Skill},
        {"a base attack enters the attack", 100, 0, false, NAiState::AiState_Attack},
        {"a skill refused for mana is dropped", 500, 0, false, NAiState::AiState_None},
        {"a skill held by a buff is dropped too", 500, 1000, true, NAiState::AiState_None},
    };
    for (const Case& c : cases) {
        NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
        unit->m_Ability->SetMana(c.mana);
        Abl(unit).m_Enabled = !c.held;
        NBattleBehaviourAi& ai = Ai(unit);
        // Reserving succeeds even for the unit without mana and the one held by a buff. Those
        // conditions are judged when the turn comes, not when the command is queued.
        ASSERT_TRUE(ai.ReserveSkill(Row(c.skill), enemy, false, {}, {}));
        ai.OnAiNotify_TurnQueueAction();
        EXPECT_EQ(ai.AiState(), c.state) << c.name;
        EXPECT_TRUE(ai.SkillReserveInfoList().empty()) << c.name;
        // Running a command also hands over its target and its skill. For a dropped command only
        // the state and the empty queue are checked.
        if (c.state != NAiState::AiState_None) {
            ASSERT_EQ(ai.m_TargetList.size(), 1u) << c.name;
            EXPECT_EQ(ai.m_TargetList[0].Get(), enemy) << c.name;
            EXPECT_EQ(ai.m_ActiveSkillData, Row(c.skill)) << c.name;
        }
    }
}

// A new reservation takes a new ticket instead of keeping the old one. The first unit reserves
// before the second, but replaces its command afterwards, so its ticket ends up the higher of the
// two.
TEST_F(SkillPermissionTest, ReservationsReplaceEachOtherAndStampTheOrderOfUnits) {
    NPlayer* first = Spawn(NTeamFlag::User, {0, 0, 0});
    NPlayer* second = Spawn(NTeamFlag::User, {1, 0, 0});
    // A missing skill is refused, while the calls below show that a missing target is accepted.
    EXPECT_FALSE(Ai(first).ReserveSkill(nullptr, nullptr, false, {}, {}));
    ASSERT_TRUE(Ai(first).ReserveSkill(Row(500), nullptr, false, {}, {}));
    ASSERT_TRUE(Ai(second).ReserveSkill(Row(501), nullptr, false, {}, {}));
    ASSERT_TRUE(Ai(first).ReserveSkill(Row(501), nullptr, false, {}, {}));
    EXPECT_GT(Ai(first).m_AiTacticalTicket, Ai(second).m_AiTacticalTicket);
    ASSERT_EQ(Ai(first).SkillReserveInfoList().size(), 1u) << "one command at a time";
    EXPECT_TRUE(Ai(first).IsReserveSkill(*Row(501)));
    EXPECT_FALSE(Ai(first).IsReserveSkill(*Row(500)));
    Ai(first).ReserveCancel(*Row(501));
    EXPECT_TRUE(Ai(first).SkillReserveInfoList().empty());
}

TEST_F(SkillPermissionTest, SkillLocksFillFreeEntriesAndHoldActiveSkillsAndTheUltimate) {
    NBattleBehaviourAi& ai = Ai(Spawn(NTeamFlag::User, {0, 0, 0}));
    // The first call writes 12 into all four entries, not just one. That leaves no free entry for
    // 15, so the second call changes nothing.
    ai.SetLockSkillList(12);
    ai.SetLockSkillList(15);
    EXPECT_EQ(ai.m_LockSkillList, (std::array<int, 4>{12, 12, 12, 12}));

    struct Case {
        const char* name;
        int skill;
        bool lockSkillAttack, lockUltimate;
        bool locked;
    };
    const Case cases[] = {
        {"an active skill under the skill lock", 500, true, false, true},
        {"the ultimate is no active skill", 900, true, false, false},
        {"the ultimate under its own lock", 900, false, true, true},
        {"an active skill under the ultimate lock", 501, false, true, false},
    };
    for (const Case& c : cases) {
        // One AI serves all cases, so both locks are written each time, the false ones too.
        ai.SetLockSkillAttack(c.lockSkillAttack);
        ai.SetLockUltimate(c.lockUltimate);
        EXPECT_EQ(ai.IsLockSkill(Row(c.skill).get()), c.locked) << c.name;
    }
    // The ultimate lock is still on from the last case, but that case showed that it leaves active
    // skills alone. With the skill lock off, only the list can hold 500 here.
    ai.m_LockSkillList = {500, 0, 0, 0};
    ai.SetLockSkillAttack(false);
    EXPECT_TRUE(ai.IsLockSkill(Row(500).get())) << "a listed skill";
    // A null skill counts as not locked, so a caller cannot take false as proof that there is a
    // skill.
    EXPECT_FALSE(ai.IsLockSkill(nullptr));
}

}  // namespace
