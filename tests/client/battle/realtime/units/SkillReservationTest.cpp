// How a unit of the real-time battle gets into the turn queue: the base-skill rotation, the critical roll,
// the target of a base attack, the attack clock and the priority of a reserved skill.
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "tests/client/battle/realtime/units/RealTurnAiFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rtai::RealTurnAiFixture;
using Queue = std::vector<std::pair<NPlayer*, int>>;

class SkillReservationTest : public RealTurnAiFixture {
protected:
    void SetUp() override {
        RealTurnAiFixture::SetUp();
        StartDuel({0, 0, 1});
    }
    Queue& Queued() { return m_Battle->m_Queue; }
    // The skill of the unit's reservation, 0 without one.
    static int Reserved(NPlayer* unit) {
        const auto& list = Rt(unit).SkillReserveInfoList();
        return list.empty() || !list[0].m_ReserveSkillData ? 0 : list[0].m_ReserveSkillData->m_SkillIndex;
    }
};

TEST_F(SkillReservationTest, BaseAttacksRotateThroughTheCardsBaseSkillsSkippingEmptyEntries) {
    struct Case {
        const char* name;
        int base0, base1, base2;
        std::vector<int> attacks;
    };
    const Case cases[] = {
        {"two skills", 100, 101, 0, {100, 101, 100, 101}},
        {"an empty entry between", 100, 0, 101, {100, 101, 100, 101}},
        {"one skill at the end", 0, 0, 101, {101, 101, 101}},
    };
    for (const Case& c : cases) {
        NCardData hero = *m_Data->FindCardData(1001);
        hero.m_BaseSkillDataId0 = c.base0;
        hero.m_BaseSkillDataId1 = c.base1;
        hero.m_BaseSkillDataId2 = c.base2;
        SetCardRows({hero, *m_Data->FindCardData(1002)});
        NPlayer* unit = Fighter(NTeamFlag::User, {0, 0, -2});
        NRealTurnAi& ai = Rt(unit);
        ai.m_LastBaseSkillIdx = 0;
        std::vector<int> attacks;
        for (std::size_t i = 0; i < c.attacks.size(); ++i) {
            ai.SetActiveSkillData(nullptr);
            const std::shared_ptr<const NSkillData> skill = ai.UpdateBaseSkill();
            attacks.push_back(skill ? skill->m_SkillIndex : 0);
        }
        EXPECT_EQ(attacks, c.attacks) << c.name;
        // An active skill stays what it is.
        ai.SetActiveSkillData(Row(500));
        EXPECT_EQ(ai.UpdateBaseSkill(), Row(500)) << c.name;
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
}

TEST_F(SkillReservationTest, AHeroWithoutBaseSkillsReservesNothingAndFacesTheBattleSide) {
    NPlayer* unit = Fighter(NTeamFlag::User, {0, 0, 2}, {0, 0, 1}, 1002);
    NRealTurnAi& ai = Rt(unit);
    ai.m_TurnQueueProcTime = 10.0f;
    ai.SetReserveBaseSkill(true, false, false);
    EXPECT_EQ(Reserved(unit), 0);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(ai.AiState(), NAiState::AiState_None);
    EXPECT_EQ(ai.UpdateBaseSkill(), nullptr);
}

// Fatal chance 25: about one base attack in four is the critical skill; forced base never, forced critical
// always. The shared generator is seeded, so the count repeats.
TEST_F(SkillReservationTest, TheCriticalSkillComesByTheFatalChanceUnlessForced) {
    NRealTurnAi& ai = Rt(m_Mine);
    Fight(m_Mine).m_Fatal = 25.0f;
    struct Case {
        const char* name;
        bool forceBase;
        bool forceCritical;
        int low;
        int high;
    };
    const Case cases[] = {
        {"by chance", false, false, 70, 130},
        {"forced base", true, false, 0, 0},
        {"forced critical", false, true, 400, 400},
        {"both forced: critical", true, true, 400, 400},
    };
    for (const Case& c : cases) {
        eng::Random::InitState(7);
        int criticals = 0;
        for (int i = 0; i < 400; ++i) {
            ai.ReserveCancel();
            ai.SetReserveBaseSkill(false, c.forceBase, c.forceCritical);
            criticals += Reserved(m_Mine) == 150 ? 1 : 0;
            EXPECT_NE(Reserved(m_Mine), 0) << c.name;
        }
        EXPECT_GE(criticals, c.low) << c.name;
        EXPECT_LE(criticals, c.high) << c.name;
    }
    // A card without a critical row: a successful roll reserves nothing that time.
    NCardData hero = *m_Data->FindCardData(1001);
    hero.m_CriticalSkillDataId = 0;
    SetCardRows({hero, *m_Data->FindCardData(1002)});
    NPlayer* plain = Fighter(NTeamFlag::User, {0, 0, -2});
    Rt(plain).SetReserveBaseSkill(false, false, true);
    EXPECT_EQ(Reserved(plain), 0);
}

TEST_F(SkillReservationTest, ABaseAttackAimsAtAnEnabledEnemyOfItsListOrTheNearestOne) {
    NPlayer* ally = Fighter(NTeamFlag::User, {1, 0, 0});
    NPlayer* far = Fighter(NTeamFlag::Enemy, {8, 0, 0});
    NPlayer* fallen = Fighter(NTeamFlag::Enemy, {5, 0, 0});
    fallen->m_PlayerState = NPlayer::NPlayerState::Disable;
    NRealTurnAi& ai = Rt(m_Mine);
    struct Case {
        const char* name;
        std::vector<NPlayer*> list;
        NPlayer* target;
    };
    const Case cases[] = {
        {"an enemy the list names", {far}, far},
        {"a list of allies: the nearest enemy", {ally, far}, m_Theirs},
        {"only a fallen enemy: the nearest enemy", {fallen}, m_Theirs},
        {"a fallen enemy first, a living one after: kept", {fallen, far}, fallen},
        {"an empty list: the nearest enemy", {}, m_Theirs},
    };
    for (const Case& c : cases) {
        ai.ReserveCancel();
        ai.m_TargetList.clear();
        for (NPlayer* unit : c.list) {
            ai.m_TargetList.emplace_back(unit);
        }
        ai.SetReserveBaseSkill(false, true, false);
        ASSERT_EQ(ai.SkillReserveInfoList().size(), 1u) << c.name;
        const NAiBase::NSkillReserveInfo& info = ai.SkillReserveInfoList()[0];
        EXPECT_EQ(info.ReserveTargetObj(), c.target) << c.name;
        EXPECT_FALSE(info.m_TarMove) << c.name;
        EXPECT_EQ(info.m_TarPos, c.target->Owner().Position()) << c.name;
    }
}

// The reservation queues at once when forced or due; the entry names the first base skill, even for a
// critical attack, and a waiting reservation is queued as it is.
TEST_F(SkillReservationTest, AReservedBaseAttackIsQueuedWhenDueOrForced) {
    NRealTurnAi& ai = Rt(m_Mine);
    Abl(m_Mine).m_AttSec = 1.5f;
    ai.SetReserveBaseSkill(false, false, true);
    EXPECT_EQ(Reserved(m_Mine), 150);
    EXPECT_TRUE(Queued().empty()) << "the clock is not due";

    ai.ReserveCancel();
    ai.SetReserveBaseSkill(true, false, true);
    EXPECT_EQ(Queued(), (Queue{{m_Mine, 100}})) << "forced: the base skill's entry";
    EXPECT_EQ(ai.m_TurnQueueProcTime, 0.0f);

    Queued().clear();
    ai.SetReserveBaseSkill(false, false, false);
    EXPECT_EQ(Queued(), (Queue{{m_Mine, 150}})) << "a waiting reservation is queued as it is";

    ai.ReserveCancel();
    Queued().clear();
    ai.m_TurnQueueProcTime = 1.5f;
    ai.SetReserveBaseSkill(false, true, false);
    EXPECT_EQ(Queued().size(), 1u) << "due";
    EXPECT_EQ(ai.m_TurnQueueProcTime, 0.0f);

    ai.SetTurnQueueProcRatio(0.5f);
    ai.SetTurnQueueProcTime(2.0f);
    EXPECT_FLOAT_EQ(ai.GetTurnQueueProcTime(), 1.0f) << "the time given runs at the clock's rate";
}

// The clock runs by the frame's scaled time x its rate, in battle, outside the tactical mode, while idle
// or attacking; each time it reaches the attack interval the unit is queued for its base attack.
TEST_F(SkillReservationTest, TheAttackClockQueuesBaseAttacksByTheIntervalAndItsRate) {
    auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
    struct Case {
        const char* name;
        float ratio;
        bool tacticalMode;
        NAiState state;
        NGameState battle;
        std::size_t queuedIn6s;  // in 6.5 s
    };
    const Case cases[] = {
        {"ratio 1: every 1.5 s", 1.0f, false, NAiState::AiState_None, NGameState::NGameState_BattleBegin, 4},
        {"ratio 0.5: every 3 s", 0.5f, false, NAiState::AiState_None, NGameState::NGameState_BattleBegin, 2},
        {"ratio 0 stops it", 0.0f, false, NAiState::AiState_None, NGameState::NGameState_BattleBegin, 0},
        {"tactical mode holds it", 1.0f, true, NAiState::AiState_None, NGameState::NGameState_BattleBegin, 0},
        {"while walking it waits", 1.0f, false, NAiState::AiState_Move, NGameState::NGameState_BattleBegin,
         0},
        {"outside the battle it waits", 1.0f, false, NAiState::AiState_None, NGameState::NGameState_BattleEnd,
         0},
    };
    for (const Case& c : cases) {
        NPlayer* unit = Fighter(NTeamFlag::User, {0, 0, -3});
        NRealTurnAi& ai = Rt(unit);
        Abl(unit).m_AttSec = 1.5f;
        ai.SetTurnQueueProcRatio(c.ratio);
        tactical->SetTacticalMode(c.tacticalMode);
        m_Battle->m_GameState = c.battle;
        if (c.state == NAiState::AiState_Move) {
            ai.SetAiState_Move({0, 0, 10});
        }
        Queued().clear();
        // 6.5 s: the turns due at 6 s come whatever the rounding of the steps.
        for (int frame = 0; frame < 65; ++frame) {
            eng::testing::RunFrames(1, rtai::kStep);
            ai.UpdateTurnQueueRegist();
        }
        EXPECT_EQ(Queued().size(), c.queuedIn6s) << c.name;
        for (const auto& [queued, skill] : Queued()) {
            EXPECT_EQ(queued, unit) << c.name;
            EXPECT_EQ(skill, 100) << c.name;
        }
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
}

// A reserved skill cuts in ahead only on an active skill of strictly lower priority (or none); priority 0
// never does.
TEST_F(SkillReservationTest, AReservedSkillIsQueuedAheadOnlyWithAHigherPriority) {
    NRealTurnAi& ai = Rt(m_Mine);
    struct Case {
        const char* name;
        int reservedPriority;
        int activePriority;  // -1: no active skill
        bool queued;
    };
    const Case cases[] = {
        {"equal is not ahead", 3, 3, false},
        {"higher is", 4, 3, true},
        {"lower is not", 2, 3, false},
        {"priority 0 never", 0, 0, false},
        {"priority 0 never, even idle", 0, -1, false},
        {"idle: any priority", 1, -1, true},
    };
    for (const Case& c : cases) {
        Skill(501).m_SkillPriority = c.reservedPriority;
        Skill(500).m_SkillPriority = std::max(c.activePriority, 0);
        CommitSkills();
        ai.SetAiState_None();
        if (c.activePriority >= 0) {
            ai.SetActiveSkillData(Row(500));
        }
        ASSERT_TRUE(ai.ReserveSkill(Row(501), m_Theirs, false, {}, {}));
        Queued().clear();
        ai.m_TurnQueueProcTime = 0.0f;
        ai.UpdateTurnQueueRegist();
        EXPECT_EQ(Queued() == (Queue{{m_Mine, 501}}), c.queued) << c.name;
    }
    // A fallen or disabled unit registers nothing.
    Skill(501).m_SkillPriority = 5;
    CommitSkills();
    ai.SetActiveSkillData(nullptr);
    ai.ReserveSkill(Row(501), m_Theirs, false, {}, {});
    Queued().clear();
    Abl(m_Mine).m_Enabled = false;
    ai.UpdateTurnQueueRegist();
    EXPECT_TRUE(Queued().empty());
}

}  // namespace
