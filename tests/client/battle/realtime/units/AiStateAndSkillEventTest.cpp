// The real-time AI's state entries and skill events: the two flags that follow a skill from order to end,
// the battle log of a refused order, the ultimate's lock of every AI, a hold broken by a hit, and the facing
// of an idle unit.
#include "client/battle/NGameLog.h"
#include "client/resources/AssetLoader.h"
#include "engine/cinema/CutScene.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/battle/realtime/units/RealTurnAiFixture.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using rtai::RealTurnAiFixture;
using P = NSkillPermission;

// Every test begins with a duel already set up, and reaches the two opponents as m_Mine and
// m_Theirs.
class AiStateAndSkillEventTest : public RealTurnAiFixture {
protected:
    void SetUp() override {
        RealTurnAiFixture::SetUp();
        StartDuel({0, 0, 1});
    }
};

// Each entry starts from both flags set and a hold queued as the next state.
TEST_F(AiStateAndSkillEventTest, StateEntriesKeepTheSkillFlagsTrueToTheNewState) {
    NRealTurnAi& ai = Rt(m_Mine);
    const NAiBase::PlayerList enemy{eng::Ref<NPlayer>(m_Theirs)};
    struct Case {
        const char* name;
        std::function<void()> enter;
        NAiState state;
        bool waitForSkill;
        bool setSyncPlay;
        // The state queued to follow, which tells whether the entry kept or dropped the hold that
        // was waiting.
        NAiState next;
    };
    // Only an attack and an accepted skill wait for a skill and clear the sync flag. A move, a
    // hold and a refused skill drop the queued state, while the other entries keep it. A
    // reservation made while idle starts nothing yet, so the state stays None.
    const Case cases[] = {
        {"idle", [&] { ai.SetAiState_None(); }, NAiState::AiState_None, false, true, NAiState::AiState_Hold},
        {"attack", [&] { ai.SetAiState_Attack(Row(100), enemy); }, NAiState::AiState_Attack, true, false,
         NAiState::AiState_Hold},
        {"move",
         [&] {
             ai.SetAiState_Move({1, 0, 1});
         },
         NAiState::AiState_Move, false, true, NAiState::AiState_None},
        {"sync",
         [&] {
             ai.SetAiState_Sync({1, 0, 1}, {}, "");
         },
         NAiState::AiState_Sync, false, true, NAiState::AiState_Hold},
        {"mecanim",
         [&] {
             ai.SetAiState_Mecanim({1, 0, 1}, {}, "stand", 1);
         },
         NAiState::AiState_Mecanim, false, true, NAiState::AiState_Hold},
        {"hold", [&] { ai.SetAiState_Hold(); }, NAiState::AiState_Hold, false, true, NAiState::AiState_None},
        {"an accepted skill", [&] { ai.SetAiState_Skill(Row(500), enemy, false, {}, {}); },
         NAiState::AiState_Skill, true, false, NAiState::AiState_Hold},
        {"a refused skill",
         [&] { Abl(m_Mine).m_Enabled = false, ai.SetAiState_Skill(Row(500), enemy, false, {}, {}); },
         NAiState::AiState_None, false, true, NAiState::AiState_None},
        {"a reservation", [&] { ai.ReserveSkill(Row(500), m_Theirs, false, {}, {}); }, NAiState::AiState_None,
         false, true, NAiState::AiState_Hold},
    };
    for (const Case& c : cases) {
        // One unit serves all rows, so each starts from idle with no reservation and with its
        // ability enabled again, which the refused row switches off. The flags must be set after
        // this call, because entering idle itself clears m_WaitForSkill.
        ai.SetAiState_None();
        ai.ReserveCancel();
        Abl(m_Mine).m_Enabled = true;
        ai.m_WaitForSkill = true;
        ai.m_SetSyncPlay = true;
        ai.SetAiState_Next(NAiState::AiState_Hold);
        c.enter();
        EXPECT_EQ(ai.AiState(), c.state) << c.name;
        EXPECT_EQ(ai.m_WaitForSkill, c.waitForSkill) << c.name;
        EXPECT_EQ(ai.m_SetSyncPlay, c.setSyncPlay) << c.name;
        EXPECT_EQ(ai.NextAiState(), c.next) << c.name;
    }
}

// The buffs hear which animation plays; a base attack restarts the attack clock, a used skill fills it.
TEST_F(AiStateAndSkillEventTest, ASkillStartTellsTheBuffsItsAnimationAndSetsTheAttackClockByType) {
    NRealTurnAi& ai = Rt(m_Mine);
    Abl(m_Mine).m_AttSec = 1.5f;
    // Half of the 1.5 s attack time gives the 0.75 that a used skill leaves on the clock.
    ai.SetTurnQueueProcRatio(0.5f);
    struct Case {
        int skill;
        float clockBefore;
        float clockAfter;
    };
    // Skills 100 and 150 take the clock to zero from different values. Skill 500 sets it and does
    // not add to it: 0.2 plus 0.75 would give 0.95, not the expected 0.75.
    const Case cases[] = {{100, 1.0f, 0.0f}, {500, 0.2f, 0.75f}, {150, 0.4f, 0.0f}};
    for (const Case& c : cases) {
        // The animation number is set first because OnSkill passes on whatever number is playing
        // at that moment.
        ai.AniState_Skill(c.skill);
        ai.m_WaitForSkill = true;
        ai.m_TurnQueueProcTime = c.clockBefore;
        ai.OnSkill(P::SkillPermission_Success, Row(c.skill), nullptr);
        EXPECT_FALSE(ai.m_WaitForSkill) << c.skill;
        EXPECT_FLOAT_EQ(ai.m_TurnQueueProcTime, c.clockAfter) << c.skill;
        ASSERT_FALSE(Abl(m_Mine).m_SkillNotices.empty());
        EXPECT_EQ(Abl(m_Mine).m_SkillNotices.back(), (std::pair<int, int>{c.skill, c.skill}))
            << "the animation number playing";
    }
    // With the number back at 0 the notice reads 500 and 0, which proves that the second value
    // comes from the animation and is not a copy of the skill.
    ai.AniState_Skill(0);
    ai.OnPostSkill(*Row(500));
    EXPECT_EQ(Fight(m_Mine).m_PostSkillNotices, (std::vector<std::pair<int, int>>{{500, 0}}));
}

TEST_F(AiStateAndSkillEventTest, ARefusedOrderWritesItsBattleLogLineOnlyForTheRefusalsThePlayerMustRead) {
    // The {0} in a format is filled with the unit's card name, here Aren through the Card_1001
    // term. The first line has no placeholder and so names nobody.
    testsupport::TestTerms terms{{"GameLog_009", "Nothing happens."},
                                 {"Fomat_AddGameLog_01", "{0} lacks mana."},
                                 {"Fomat_AddGameLog_02", "{0} is not ready."},
                                 {"Fomat_AddGameLog_03", "{0} cannot act."},
                                 {"Card_1001", "Aren"}};
    // Dereferencing makes a copy, so the name id is changed on a separate row and takes effect
    // through SetCardRows.
    NCardData hero = *m_Data->FindCardData(1001);
    hero.m_CardNameNsId = "Card_1001";
    SetCardRows({hero, *m_Data->FindCardData(1002)});
    NGameLog::RegisterTemplate();
    eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
    // The unit is made only after the terms, the card rows and the log template are in place, as
    // its log lines depend on all three.
    NRealTurnAi& ai = Rt(Fighter(NTeamFlag::User, {0, 0, -2}));
    struct Case {
        P refusal;
        // Null means that the refusal must write nothing.
        const char* line;
    };
    const Case cases[] = {
        {P::SkillPermission_Fail, "Nothing happens."},
        {P::SkillPermission_Mana, "Aren lacks mana."},
        {P::SkillPermission_Grade, "Aren is not ready."},
        {P::SkillPermission_State, "Aren cannot act."},
        {P::SkillPermission_Cool, nullptr},
        {P::SkillPermission_NoSkill, nullptr},
        {P::SkillPermission_Hp, nullptr},
        {P::SkillPermission_Reserve, nullptr},
    };
    for (const Case& c : cases) {
        // The list grows from case to case, so each one is measured against its own starting size.
        const std::size_t before = m_Battle->m_DialogList.size();
        ai.OnSkill(c.refusal, Row(500), nullptr);
        if (!c.line) {
            EXPECT_EQ(m_Battle->m_DialogList.size(), before) << eng::EnumName(c.refusal);
            continue;
        }
        ASSERT_EQ(m_Battle->m_DialogList.size(), before + 1) << eng::EnumName(c.refusal);
        // The list entry and the log are components of the same object, so the log is reached
        // through the entry's owner.
        const NGameLog* log = m_Battle->m_DialogList.back()->Owner().GetComponent<NGameLog>();
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->m_txLog->Text(), c.line);
    }
}

// Starting an ultimate clears the scene's fade and a running freeze and locks every unit's AI, the caster's
// included, for as long as its cinematic plays.
TEST_F(AiStateAndSkillEventTest, AnUltimateClearsFadeAndFreezeAndLocksEveryAiForItsCinematic) {
    // A third unit shows that the lock reaches beyond the caster and its opponent.
    NPlayer* ally = Fighter(NTeamFlag::User, {-2, 0, 0});
    // Freeze and fade are both started and then asserted, so that finding them gone later can only
    // be the work of the ultimate.
    m_Battle->StartSkillFreeze(nullptr);
    m_Battle->SetFadeScene(2.0f, 0.1f, 0.1f, 0.5f, {});
    ASSERT_GT(m_Battle->MonopolyTime(), 0.0f);
    ASSERT_TRUE(m_Battle->IsFadeScene());
    auto* cine = eng::SceneObject::Create("Cine")->AddComponent<eng::CutScene>();
    // The cut scene is never played here. Its length alone is what matters, since each AI must end
    // up locked for exactly these 2.5 s.
    ASSERT_TRUE(cine->SetDuration(2.5f));
    Rt(m_Mine).AniState_Skill(900);
    Rt(m_Mine).OnSkill(P::SkillPermission_Success, Row(900), cine);
    EXPECT_EQ(m_Battle->MonopolyTime(), 0.0f);
    EXPECT_FALSE(m_Battle->IsFadeScene());
    for (NPlayer* unit : {m_Mine, m_Theirs, ally}) {
        EXPECT_FLOAT_EQ(unit->m_Ai->LockAiTime(), 2.5f);
    }

    // Any other skill locks nobody.
    for (NPlayer* unit : {m_Mine, m_Theirs, ally}) {
        // No time passes in this test to run the locks down, so they are cleared by hand before
        // the second skill.
        unit->m_Ai->SetLockAiTime(0.0f);
    }
    // The same cut scene is passed again, so the skill is what makes the difference and not the
    // length of the cinematic.
    Rt(m_Theirs).AniState_Skill(500);
    Rt(m_Theirs).OnSkill(P::SkillPermission_Success, Row(500), cine);
    EXPECT_EQ(m_Mine->m_Ai->LockAiTime(), 0.0f);
}

TEST_F(AiStateAndSkillEventTest, AHoldIsBrokenOnlyByAHitThatDoesDamage) {
    NRealTurnAi& ai = Rt(m_Mine);
    struct Case {
        const char* name;
        // False puts the unit on a walk instead, to show that a hit leaves other states alone.
        bool holding;
        int ad;
        int ap;
        NAiState after;
    };
    // The two parts count together, so 0 and 1 are enough to break the hold. INT_MAX twice would
    // wrap to -2 in a 32-bit int and look like a heal, so the sum needs a wider type.
    const Case cases[] = {
        {"no damage", true, 0, 0, NAiState::AiState_Hold},
        {"a heal", true, -50, 0, NAiState::AiState_Hold},
        {"one point", true, 0, 1, NAiState::AiState_None},
        {"two huge parts whose int sum would wrap", true, INT_MAX, INT_MAX, NAiState::AiState_None},
        {"a hit while walking", false, 30, 0, NAiState::AiState_Move},
    };
    for (const Case& c : cases) {
        // The state is entered anew for every case because the case before may have ended the
        // hold.
        if (c.holding) {
            ai.SetAiState_Hold();
        } else {
            ai.SetAiState_Move({5, 0, 5});
        }
        ai.OnAiNotify_OnHitDamage(c.ad, c.ap, m_Theirs, nullptr);
        EXPECT_EQ(ai.AiState(), c.after) << c.name;
    }
}

// An idle unit looks for its nearest enemy every 0.2 s of battle and turns when it is more than about 8
// degrees off; outside the battle the check never comes.
TEST_F(AiStateAndSkillEventTest, AnIdleUnitTurnsToItsNearestEnemyEveryFifthOfASecondOfBattle) {
    struct Case {
        const char* name;
        eng::Vector3 facing;
        NGameState state;
        bool turns;
    };
    // The enemy stands straight along +x from the unit. Facing +z is therefore 90 degrees off, and
    // 0.12 radians is about 6.9 degrees, just under the limit.
    const Case cases[] = {
        {"facing away", {0, 0, 1}, NGameState::NGameState_BattleBegin, true},
        {"7 degrees off", {std::cos(0.12f), 0, std::sin(0.12f)}, NGameState::NGameState_BattleBegin, false},
        {"outside the battle", {0, 0, 1}, NGameState::NGameState_IntroWave, false},
    };
    for (const Case& c : cases) {
        m_Battle->m_GameState = c.state;
        NPlayer* unit = Fighter(NTeamFlag::User, {0, 0, -6}, c.facing);
        m_Theirs->Owner().SetPosition({0.0f + 3.0f, 0, -6});
        NRealTurnAi& ai = Rt(unit);
        // No battle time has passed yet, so this first call must not start a turn.
        ai.UpdateAi();
        EXPECT_FALSE(ai.m_CalcRot) << c.name << ": not before 0.2 s";
        Update({unit}, 1);
        EXPECT_FALSE(ai.m_CalcRot) << c.name << ": 0.1 s";
        // Two more steps bring the total to 0.3 s, clearly past the 0.2 s mark.
        Update({unit}, 2);
        // A turn still running and one already finished both count. The unit that is 7 degrees off
        // has a dot product of about 0.993, below 0.999, so staying put is not mistaken for a
        // finished turn.
        EXPECT_EQ(ai.m_CalcRot || eng::Dot(unit->Owner().Forward(), {1, 0, 0}) > 0.999f, c.turns) << c.name;
        if (c.turns) {
            EXPECT_GT(eng::Dot(TurningTo(unit), {1, 0, 0}), 0.999f) << c.name;
            Update({unit}, 20);
            EXPECT_GT(eng::Dot(unit->Owner().Forward(), {1, 0, 0}), 0.999f) << c.name << ": the turn goes on";
        }
        // The next case puts a new unit on the same spot, so this one is taken out of play.
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
}

// A unit with nothing to attack faces one of the two sides of the battle line.
TEST_F(AiStateAndSkillEventTest, AUnitLeftWithoutTargetFacesTheSideOfItsNearestEnemy) {
    struct Case {
        const char* name;
        eng::Vector3 enemyAt;
        eng::Vector3 facing;
        std::uint32_t card;
        eng::Vector3 side;
    };
    // Only the sign along x decides the side. The enemy at (3, 0, 8) is mostly ahead, yet the
    // answer is +x. Card 1002 has no base skill, so its facing of -0.5 along x wins over an enemy
    // at +3.
    const Case cases[] = {
        {"enemy ahead and to the right", {3, 0, 8}, {0, 0, 1}, 1001, {1, 0, 0}},
        {"enemy to the left", {-3, 0, 1}, {1, 0, 0}, 1001, {-1, 0, 0}},
        {"no base skill: the side it looks to", {3, 0, 1}, {-0.5f, 0, 1}, 1002, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        m_Theirs->Owner().SetPosition(c.enemyAt);
        NPlayer* unit = Fighter(NTeamFlag::User, {0, 0, 0}, c.facing, c.card);
        Rt(unit).SetUnitRotation();
        EXPECT_TRUE(Rt(unit).m_CalcRot) << c.name;
        // No update has run, so the unit has not turned yet and the check is on the direction it
        // is turning to.
        EXPECT_GT(eng::Dot(TurningTo(unit), c.side), 0.999f) << c.name;
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
}

}  // namespace
