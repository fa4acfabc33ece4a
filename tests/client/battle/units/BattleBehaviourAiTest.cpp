/*
 * Makes battle units think by hand and checks which skill each one queues, what it waits for and
 * what an answered skill changes. A started skill appears in the battle's queue as a pair of unit
 * and skill index, and the tests call OnSkill themselves to play the battle's answer. Queue, game
 * state, options and screen are shared by the units of a test, so cases clear the queue before
 * they look at it and many disable their unit when done. For hero 1001, 100 and 101 are base
 * attacks, 500 and 501 active skills and 900 the ultimate. The macro tests add a second hero and
 * an account that holds the macro's steps to the same fight.
 */
#include "client/battle/NGameOption.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/modes/NPanelSurvivalIntervalGui.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/client/battle/units/AiFixture.h"

#include <gtest/gtest.h>

namespace {

using aitest::AiFixture;
using Behaviour = NBattleBehaviourAi::NBattleBehaviour;
using Queue = std::vector<std::pair<NPlayer*, int>>;

// A fight of the player's hero 1001 at the origin against the enemy hero 1001 at 3 along x, in an
// adventure stage with the battle screen up; one frame has run so that frames have a length.
class BattleBehaviourAiTest : public AiFixture {
protected:
    void SetUp() override {
        AiFixture::SetUp();
        m_Mine = Spawn(NTeamFlag::User, {0, 0, 0});
        m_Theirs = Spawn(NTeamFlag::Enemy, {3, 0, 0});
        // The units are there before the battle starts. Tests that need another mode call
        // StartBattle again over the same units.
        StartBattle(NGameMode::Adventure);
        m_Screen = eng::SceneObject::Create("Screen")->AddComponent<NSceneGameRootGui>();
        m_Option = eng::SceneObject::Create("Option")->AddComponent<NGameOption>();
        eng::testing::RunFrames(1);
    }
    // The unit thinks that many frames (the first turns Idle into BattleIdle).
    static void Think(NPlayer* unit, int frames = 2) {
        for (int frame = 0; frame < frames; ++frame) {
            // Called directly, without running an engine frame, so each call moves the AI's clocks
            // on by the last frame's length while the rest of the scene stands still.
            Ai(unit).ThinkAi();
        }
    }
    // A reference to the battle's own queue, so clearing it really removes the entries.
    Queue& Queued() { return m_Battle->m_Queue; }

    NPlayer* m_Mine = nullptr;
    NPlayer* m_Theirs = nullptr;
    NSceneGameRootGui* m_Screen = nullptr;
    NGameOption* m_Option = nullptr;
};

TEST_F(BattleBehaviourAiTest, AnEnemyStartsItsFirstUsableSkillAutomaticallyOnTheNearestFoe) {
    NBattleBehaviourAi& ai = Ai(m_Theirs);
    Think(m_Theirs, 1);
    EXPECT_EQ(ai.m_BattleBehaviour, Behaviour::BattleIdle);
    EXPECT_TRUE(Queued().empty());
    Think(m_Theirs, 1);
    EXPECT_EQ(ai.m_BattleBehaviour, Behaviour::Skill);
    EXPECT_EQ(Queued(), (Queue{{m_Theirs, 900}})) << "the ultimate comes first in the skill list";
    ASSERT_EQ(ai.SkillReserveInfoList().size(), 1u);
    // The foe is taken from the field, as nothing named a target; m_Mine is the only one there.
    EXPECT_EQ(ai.SkillReserveInfoList()[0].ReserveTargetObj(), m_Mine);
    // Outside a duel the ultimate's wait is checked as a range and not as one value.
    EXPECT_GE(ai.UseUltiWaitTime(), 1.0f);
    EXPECT_LE(ai.UseUltiWaitTime(), 2.0f);
    // Only the wait of the kind just used starts: an ultimate leaves the active skills' wait at 0.
    EXPECT_EQ(ai.UseSkillWaitTime(), 0.0f);

    // While the ultimate waits its turn, the next automatic choice is an active skill.
    ai.ReserveCancel();
    // No answer comes from the battle here, so the decision is ended by hand. The ultimate's wait
    // is left running, and that is what makes the next choice 500 instead of 900.
    ai.SetBattleBehaviour(Behaviour::BattleIdle);
    Queued().clear();
    Think(m_Theirs, 1);
    EXPECT_EQ(Queued(), (Queue{{m_Theirs, 500}}));
}

TEST_F(BattleBehaviourAiTest, AReservedSkillCutsInOnlyOnALowerPriorityOne) {
    struct Case {
        const char* name;
        int reserved;
        int reservedPriority;
        // Priority of the skill being performed, 501; -1 stands for none being performed.
        int activePriority;
        bool queued;
    };
    // A reserved skill needs a strictly higher priority than the active one: 3 against 3 waits, 3
    // against 2 goes. Priority 0 and base attacks are refused even with nothing performed.
    const Case cases[] = {
        {"the same priority waits", 900, 3, 3, false},
        {"a lower priority one gives way", 900, 3, 2, true},
        {"nothing performed", 900, 3, -1, true},
        {"priority 0 is never queued this way", 900, 0, -1, false},
        {"a base attack is never queued this way", 100, 3, -1, false},
    };
    for (const Case& c : cases) {
        // Priorities are written to the skill rows and committed before Row hands them to the AI
        // below.
        Skill(c.reserved).m_SkillPriority = c.reservedPriority;
        Skill(501).m_SkillPriority = c.activePriority;
        CommitSkills();
        NBattleBehaviourAi& ai = Ai(m_Mine);
        ai.SetActiveSkillData(c.activePriority >= 0 ? Row(501) : nullptr);
        ai.ReserveSkill(Row(c.reserved), m_Theirs, false, {}, {});
        // Cleared after the reservation, so that only what ProcReserveSkill adds is counted.
        Queued().clear();
        EXPECT_EQ(ai.ProcReserveSkill(), c.queued) << c.name;
        EXPECT_EQ(Queued().size(), c.queued ? 1u : 0u) << c.name;
    }
}

TEST_F(BattleBehaviourAiTest, WhatAUnitMayStartDependsOnItsSideOrdersAndTheSurvivalPanel) {
    struct Case {
        const char* name;
        bool enemy;
        bool autoOption;
        bool hold;
        bool survivalPanel;
        bool reserved;
        // How many entries two thinking turns may add; which skill it has to be is worked out in
        // the loop.
        Queue::size_type queued;
    };
    const Case cases[] = {
        {"a player's unit without automatic skills only attacks", false, false, false, false, false, 1},
        {"with automatic skills it uses one", false, true, false, false, false, 1},
        {"on hold it starts nothing of its own", false, true, true, false, false, 0},
        {"on hold a reserved skill still goes", false, true, true, false, true, 1},
        {"an enemy chooses automatically whatever the option", true, false, false, false, false, 1},
        {"between survival waves no automatic skill starts", true, false, false, true, false, 1},
        {"but a reserved one does", true, false, false, true, true, 1},
    };
    for (const Case& c : cases) {
        // A fresh unit for each case, so that no hold order, reservation or clock carries over
        // from the one before.
        NPlayer* unit = c.enemy ? Spawn(NTeamFlag::Enemy, {4, 0, 0}) : Spawn(NTeamFlag::User, {-1, 0, 0});
        NBattleBehaviourAi& ai = Ai(unit);
        m_Option->SetAutoSkill(c.autoOption);
        if (c.hold) {
            ai.SetAiState_Hold();
        }
        NPanelSurvivalIntervalGui* panel =
            c.survivalPanel ? eng::SceneObject::Create("Survival")->AddComponent<NPanelSurvivalIntervalGui>()
                            : nullptr;
        if (c.reserved) {
            ai.ReserveSkill(Row(501), nullptr, false, {}, {});
        }
        // The turn-queue clock has reached the attack interval: a base attack is due.
        ai.m_TurnQueueProcTime = 5.0f;
        // Emptied just before the unit thinks, so the count covers this case alone.
        Queued().clear();
        Think(unit);
        ASSERT_EQ(Queued().size(), c.queued) << c.name;
        // 0 stands for an empty queue, which the hold case expects.
        const int skill = Queued().empty() ? 0 : Queued()[0].second;
        const bool baseAttack = skill == 100 || skill == 101;
        // A reserved skill always goes ahead of a base attack. Without one, the survival panel
        // forces a base attack on either side, and so does a player's unit with the option off.
        // For the enemy behind the panel this gives true, for the enemy without it false.
        const bool expectBase = !c.reserved && (c.survivalPanel || (!c.enemy && !c.autoOption));
        if (!Queued().empty()) {
            EXPECT_EQ(baseAttack, expectBase) << c.name << ": " << skill;
            if (c.reserved) {
                EXPECT_EQ(skill, 501) << c.name;
            }
        }
        if (panel) {
            // Destroyed at once and not at the frame's end, because no frame runs between cases
            // and the next unit would still find the panel.
            eng::World::DestroyImmediate(&panel->Owner());
        }
        m_Battle->m_Queue.clear();
        // Takes the unit out of the fight, so that the following cases are not played against or
        // beside it.
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
}

TEST_F(BattleBehaviourAiTest, InADuelAnUltimateWaitsByItsOrderAndASkillOneSecond) {
    // Changes the fight to a duel, where the waits are fixed values: 3 s for an ultimate with
    // order 2 and 1 s for an active skill.
    StartBattle(NGameMode::PvPFriend);
    NBattleBehaviourAi& ai = Ai(m_Theirs);
    ai.SetUltiOrder(2);
    Think(m_Theirs);
    ASSERT_EQ(Queued(), (Queue{{m_Theirs, 900}}));
    EXPECT_FLOAT_EQ(ai.UseUltiWaitTime(), 3.0f);
    ai.ReserveCancel();
    ai.SetBattleBehaviour(Behaviour::BattleIdle);
    Think(m_Theirs, 1);
    // The queue was not cleared, so it still holds the ultimate and the new choice is the last
    // entry.
    EXPECT_EQ(Queued().back().second, 500);
    EXPECT_FLOAT_EQ(ai.UseSkillWaitTime(), 1.0f);
}

TEST_F(BattleBehaviourAiTest, BaseAttacksFollowTheTurnClockWhichAnUltimateFreezeHolds) {
    // Without automatic skills the unit can only queue base attacks, so each entry comes from the
    // turn clock.
    m_Option->SetAutoSkill(false);
    NBattleBehaviourAi& ai = Ai(m_Mine);
    Abl(m_Mine).m_AttSec = 1.0f;
    const float delta = eng::Time::DeltaTime();
    // With a frame length of 0 the clock would never advance and the steps below would prove
    // nothing.
    ASSERT_GT(delta, 0.0f);
    Think(m_Mine, 1);
    // The interval is 1 s. One turn brings the clock to 1 - 2 * delta, still too early; of the
    // next three, two reach 1 and the third leaves room for rounding.
    ai.m_TurnQueueProcTime = 1.0f - 3.0f * delta;
    Think(m_Mine, 1);
    EXPECT_TRUE(Queued().empty()) << "not yet due";
    Think(m_Mine, 3);
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_TRUE(Queued()[0].second == 100 || Queued()[0].second == 101) << Queued()[0].second;
    // At most the few turns since the attack was queued may have been added again.
    EXPECT_LT(ai.m_TurnQueueProcTime, 3.0f * delta) << "queuing restarts the clock";

    m_Battle->StartSkillFreeze(nullptr);
    // A monopoly time above 0 means the freeze is in force; without it the held clock would not be
    // tested.
    ASSERT_GT(m_Battle->MonopolyTime(), 0.0f);
    const float held = ai.m_TurnQueueProcTime;
    Think(m_Mine, 200);
    // Compared exactly, since a held clock must not move at all in 200 turns.
    EXPECT_EQ(ai.m_TurnQueueProcTime, held) << "the freeze holds the clock";
    EXPECT_EQ(Queued().size(), 1u);

    // The freeze is lifted and the clock put well past the 1 s interval, so only the screen's lock
    // can keep the attack back.
    m_Battle->ClearMonopolyTime();
    m_Screen->SetAiBaseLock(true);
    ai.m_TurnQueueProcTime = 5.0f;
    Think(m_Mine, 1);
    EXPECT_EQ(Queued().size(), 1u) << "the screen's base-attack lock holds every unit";
}

// The battle screen's thinking switches are a staff tool: they hold a side only for a staff account.
TEST_F(BattleBehaviourAiTest, TheSidesThinkingSwitchesHoldOnlyForStaffAccounts) {
    auto* account = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    // Stays on for both cases; only the account type differs between them.
    m_Screen->SetAiEnemyLock(true);
    struct Case {
        const char* name;
        UserTypeCode type;
        bool thinks;
    };
    const Case cases[] = {
        {"a player's account", UserTypeCode::Normal, true},
        {"a staff account", UserTypeCode::QA, false},
    };
    for (const Case& c : cases) {
        account->m_UserType = c.type;
        // Needs a new unit, because the last check asks whether it ever left Idle. A held unit
        // does not even take the first step to BattleIdle.
        NPlayer* unit = Spawn(NTeamFlag::Enemy, {4, 0, 0});
        Queued().clear();
        Think(unit);
        EXPECT_EQ(!Queued().empty(), c.thinks) << c.name;
        EXPECT_EQ(Ai(unit).m_BattleBehaviour != Behaviour::Idle, c.thinks) << c.name;
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
}

TEST_F(BattleBehaviourAiTest, TheHeroViewerHoldsAutomaticUltimatesForPlayersOnly) {
    // The mode is what brings the rule in: in the adventure stage above, the enemy chose 900
    // first.
    StartBattle(NGameMode::GameView);
    auto* account = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    struct Case {
        const char* name;
        UserTypeCode type;
        // For a player's account the ultimate is passed over, not waited for, so the choice falls
        // to the next skill, 500, in the same turn.
        int skill;
    };
    const Case cases[] = {
        {"a player's account sees an active skill", UserTypeCode::Normal, 500},
        {"a staff account sees the ultimate", UserTypeCode::GM, 900},
    };
    for (const Case& c : cases) {
        account->m_UserType = c.type;
        NPlayer* unit = Spawn(NTeamFlag::Enemy, {4, 0, 0});
        Queued().clear();
        Think(unit);
        ASSERT_EQ(Queued().size(), 1u) << c.name;
        EXPECT_EQ(Queued()[0].second, c.skill) << c.name;
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
}

// Every answered skill reaches the unit's buffs, refused or not; an ultimate's cut-scene takes the deck
// information off the screen for as long as it plays.
TEST_F(BattleBehaviourAiTest, ASkillAnswerTellsTheBuffsAndAnUltimateHidesTheDeckWhileItPlays) {
    NBattleBehaviourAi& ai = Ai(m_Mine);
    ai.OnSkill(NSkillPermission::SkillPermission_Mana, Row(501), nullptr);
    // An answer without a skill row leaves no notice, so three answers give only the two entries
    // checked below.
    ai.OnSkill(NSkillPermission::SkillPermission_Fail, nullptr, nullptr);
    ai.OnSkill(NSkillPermission::SkillPermission_Success, Row(500), nullptr);
    // With the skill row goes the animation number playing: these units have no animator, so 0.
    EXPECT_EQ(Abl(m_Mine).m_SkillNotices, (std::vector<std::pair<int, int>>{{501, 0}, {500, 0}}));
    EXPECT_TRUE(m_Screen->m_ShowDeckInfo) << "no cut-scene: the deck stays";

    auto* cine = eng::SceneObject::Create("Cine")->AddComponent<eng::CutScene>();
    // The length must be accepted, as the time the deck stays hidden is measured against it.
    ASSERT_TRUE(cine->SetDuration(1.0f));
    ai.OnSkill(NSkillPermission::SkillPermission_Success, Row(900), cine);
    EXPECT_FALSE(m_Screen->m_ShowDeckInfo);
    // Seconds are turned into whole frames, rounded down. About 0.5 s lies inside the 1 s
    // cut-scene; the 0.6 s further on make 1.1 s, enough to pass its end despite the rounding.
    eng::testing::RunFrames(static_cast<std::int64_t>(0.5f / eng::Time::DeltaTime()));
    EXPECT_FALSE(m_Screen->m_ShowDeckInfo) << "still playing";
    eng::testing::RunFrames(static_cast<std::int64_t>(0.6f / eng::Time::DeltaTime()));
    EXPECT_TRUE(m_Screen->m_ShowDeckInfo) << "shown again once the cut-scene has played";
}

// The ultimate's cut-scene takes the tactical control off with the deck bar, and neither comes back over
// the result when the battle ended while it played.
TEST_F(BattleBehaviourAiTest, AnUltimateHidesDeckAndTacticalAndShowsThemOnlyWhileTheBattleGoesOn) {
    struct Case {
        const char* name;
        // State the battle is in by the time the cut-scene ends; it decides whether the two bars
        // return.
        NGameState stateAfter;
        bool shownAgain;
    };
    const Case cases[] = {
        {"the battle goes on", NGameState::NGameState_BattleBegin, true},
        {"the ultimate won the battle", NGameState::NGameState_GameClear, false},
        {"the ultimate lost the battle", NGameState::NGameState_GameOver, false},
    };
    for (const Case& c : cases) {
        // The case before may have left the battle ended and the bars hidden, so all three are put
        // back first.
        m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
        m_Screen->ShowDeckInfo(true);
        m_Screen->ShowTactical(true);
        auto* cine = eng::SceneObject::Create("Cine")->AddComponent<eng::CutScene>();
        ASSERT_TRUE(cine->SetDuration(1.0f));
        Ai(m_Mine).OnSkill(NSkillPermission::SkillPermission_Success, Row(900), cine);
        EXPECT_FALSE(m_Screen->m_ShowDeckInfo) << c.name;
        EXPECT_FALSE(m_Screen->m_ShowTactical) << c.name;
        // Changed after the bars were hidden and before the cut-scene ends, as when the ultimate
        // itself decides the battle.
        m_Battle->m_GameState = c.stateAfter;
        // 1.1 s, so that the 1 s cut-scene is over in spite of the rounding down to whole frames.
        eng::testing::RunFrames(static_cast<std::int64_t>(1.1f / eng::Time::DeltaTime()));
        EXPECT_EQ(m_Screen->m_ShowDeckInfo, c.shownAgain) << c.name;
        EXPECT_EQ(m_Screen->m_ShowTactical, c.shownAgain) << c.name;
    }
}

TEST_F(BattleBehaviourAiTest, ASkillAnswerEndsTheSkillDecision) {
    NBattleBehaviourAi& ai = Ai(m_Theirs);
    // Put into Skill by hand, as if a skill had been queued and its answer were due.
    ai.SetBattleBehaviour(Behaviour::Skill);
    ai.OnSkill(NSkillPermission::SkillPermission_Fail, nullptr, nullptr);
    EXPECT_EQ(ai.m_BattleBehaviour, Behaviour::Skill) << "no skill: no change";
    // Even a refusal ends the decision when it names a skill; otherwise the unit would stay in
    // Skill waiting for it.
    ai.OnSkill(NSkillPermission::SkillPermission_Mana, Row(500), nullptr);
    EXPECT_EQ(ai.m_BattleBehaviour, Behaviour::BattleIdle);
    // The same answer after the battle has been won leads to Idle, not BattleIdle, and thinking
    // does not bring the unit out of it.
    m_Battle->m_GameState = NGameState::NGameState_GameClear;
    ai.SetBattleBehaviour(Behaviour::Skill);
    ai.OnSkill(NSkillPermission::SkillPermission_Mana, Row(500), nullptr);
    EXPECT_EQ(ai.m_BattleBehaviour, Behaviour::Idle);
    Think(m_Theirs, 1);
    EXPECT_EQ(ai.m_BattleBehaviour, Behaviour::Idle) << "no battle: idle";
}

}  // namespace

namespace {

// The player's skill macro for hero 1001 (group 41, at the origin) and hero 1002 (group 42).
class SkillMacroTest : public BattleBehaviourAiTest {
protected:
    void SetUp() override {
        BattleBehaviourAiTest::SetUp();
        // A second hero on the player's side, so that macro steps can belong to a hero other than
        // the one thinking.
        m_Other = Spawn(NTeamFlag::User, {-2, 0, 0}, 1002);
    }
    // A fresh account whose base decks all hold these steps.
    void SetMacro(std::vector<NetSkillMacroInfo> steps) {
        // The old account goes at once, so that only the new one is left when the AI looks up the
        // macro.
        if (m_Account) {
            eng::World::DestroyImmediate(&m_Account->Owner());
        }
        m_Account = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        std::vector<NetSkillMacroData> decks;
        // All three base decks get the same steps, so the result does not depend on which of them
        // is in use.
        for (NTroopsNo no : {NTroopsNo::TroopsNo_1, NTroopsNo::TroopsNo_2, NTroopsNo::TroopsNo_3}) {
            NetSkillMacroData deck;
            deck.troopType = TroopType::Troop_Base;
            deck.troopsNo = no;
            deck.skillmacro_info_list = steps;
            decks.push_back(deck);
        }
        m_Account->LoadSkillMacro(decks);
    }
    // The group names the hero whose turn it is, and the wait is the number of whole seconds the
    // macro will allow for a cooling skill.
    static NetSkillMacroInfo Step(int group, int skill, std::uint8_t wait) {
        NetSkillMacroInfo step;
        step.card_group = group;
        step.skill_index = skill;
        step.macro_wait_sec = wait;
        return step;
    }
    // Progress is kept in the stage's singleton, not in a unit, so it carries over between cases.
    // The reference lets each case rewind it to 0.
    int& MacroStep() { return NStageInstance::sm_Instance->m_SkillMacroProcInfo[0].m_MacroStep; }

    NPlayer* m_Other = nullptr;
    NUserInstance* m_Account = nullptr;
};

TEST_F(SkillMacroTest, TheMacroIsFollowedStepByStepAcrossTheDecksHeroes) {
    struct Case {
        const char* name;
        bool otherDead;
        int skill;
        float coolLeft;
        std::uint8_t wait;
        // What ProcUseSkill returns: true when this turn has been used up.
        bool answer;
        // Both rows expect 0, for different reasons. With the other hero down, step 0 is passed
        // over, step 1 queues 500 and the macro wraps round to the start. With the other hero
        // alive, nothing moves.
        int stepAfter;
        int queued;
    };
    const Case cases[] = {
        {"the other hero is down: its step is passed over", true, 500, 0.0f, 0, true, 0, 500},
        {"the other hero's turn: this one waits", false, 500, 0.0f, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SetMacro({Step(42, 502, 0), Step(41, c.skill, c.wait)});
        MacroStep() = 0;
        // Written in both directions, because the second case needs the hero that the first one
        // disabled.
        m_Other->m_PlayerState = c.otherDead ? NPlayer::NPlayerState::Disable : NPlayer::NPlayerState::Enable;
        Queued().clear();
        EXPECT_EQ(Ai(m_Mine).ProcUseSkill(), c.answer) << c.name;
        EXPECT_EQ(MacroStep(), c.stepAfter) << c.name;
        EXPECT_EQ(Queued().empty() ? 0 : Queued()[0].second, c.queued) << c.name;
        // Drops the reservation and the wait left by a queued skill, which could otherwise hold
        // back the next case.
        Ai(m_Mine).ReserveCancel();
        Ai(m_Mine).SetUseSkillWaitTime(0.0f);
    }
}

TEST_F(SkillMacroTest, ACoolingStepIsWaitedForOnlyWithinItsWaitTime) {
    struct Case {
        const char* name;
        int skill;
        std::uint8_t wait;
        bool answer;
        int stepAfter;
    };
    // The cool-down left is compared with the step's wait: 4 s against 3 passes the step over, 4 s
    // against 5 stays on it. Neither uses up the turn, whereas the skill the hero lacks does.
    const Case cases[] = {
        {"4 s left, 3 s of wait: passed over", 500, 3, false, 1},
        {"4 s left, 5 s of wait: waited for", 500, 5, false, 0},
        {"a skill the hero lacks: passed over, and the frame is spent", 777, 0, true, 1},
    };
    for (const Case& c : cases) {
        // The second step is there so that moving on shows as 1; with a single step the macro
        // would wrap back to 0 and look as if it had waited.
        SetMacro({Step(41, c.skill, c.wait), Step(42, 502, 0)});
        MacroStep() = 0;
        // Started again for each case, so that the full 4 s are left when the macro is asked.
        StartCoolDown(m_Mine, *Row(500), 4.0f);
        Queued().clear();
        EXPECT_EQ(Ai(m_Mine).ProcUseSkill(), c.answer) << c.name;
        EXPECT_EQ(MacroStep(), c.stepAfter) << c.name;
        EXPECT_TRUE(Queued().empty()) << c.name;
    }
}

}  // namespace

namespace {

// The automatic choice passes over what waits or is locked and takes the next usable skill.
TEST_F(BattleBehaviourAiTest, TheAutomaticChoicePassesOverWaitingAndLockedSkills) {
    struct Case {
        const char* name;
        float ultiWait;
        bool lockUltimate;
        float skillWait;
        bool lockSkillAttack;
        // Skill indices that may not be chosen; 0 marks an unused slot.
        std::array<int, 4> lockList;
        int queued;
    };
    // The order of choice is the ultimate, then the active skills as listed, then a base attack.
    // With 900 locked and 500 in the list, the first one left is 501.
    const Case cases[] = {
        {"nothing held: the ultimate", 0.0f, false, 0.0f, false, {}, 900},
        {"the ultimate waits: the first active skill", 5.0f, false, 0.0f, false, {}, 500},
        {"the ultimate locked, the first active skill listed", 0.0f, true, 0.0f, false, {500, 0, 0, 0}, 501},
        {"active skills wait: the ultimate", 0.0f, false, 5.0f, false, {}, 900},
        {"everything held: a base attack", 5.0f, false, 0.0f, true, {}, 100},
    };
    for (const Case& c : cases) {
        NPlayer* unit = Spawn(NTeamFlag::Enemy, {4, 0, 0});
        NBattleBehaviourAi& ai = Ai(unit);
        // All holds are set before the first turn. The two turns take only two frame lengths off
        // the waits, so 5 s cannot run out within a case.
        ai.SetUseUltiWaitTime(c.ultiWait);
        ai.SetLockUltimate(c.lockUltimate);
        ai.SetUseSkillWaitTime(c.skillWait);
        ai.SetLockSkillAttack(c.lockSkillAttack);
        ai.m_LockSkillList = c.lockList;
        // With no earlier base attack remembered, the choice between the two is fixed, and the
        // last row can expect exactly 100.
        ai.m_LastBaseSkillIdx = 0;
        // Makes a base attack due, which the last row needs; in the other rows a usable skill
        // still comes first.
        ai.m_TurnQueueProcTime = 5.0f;
        Queued().clear();
        Think(unit);
        ASSERT_EQ(Queued().size(), 1u) << c.name;
        EXPECT_EQ(Queued()[0].second, c.queued) << c.name;
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
}

}  // namespace
