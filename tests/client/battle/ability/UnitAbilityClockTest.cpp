// The ability's frame: the battle clock's gate, the buff tick with its deferred removal, one second at most a
// frame, regeneration carrying its fraction, and the rebuild ending the buffs it drops.
#include "client/battle/NGameManager.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/data/NAbilityData.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/ability/AbilityFixture.h"
#include "tests/support/BattleAttempt.h"

#include <gtest/gtest.h>

namespace {

using ability::FixedBuff;

// An ability that counts its seconds.
class SecondCountingAbility : public NAbilityBase {
    ENG_CLASS(SecondCountingAbility, NAbilityBase)
public:
    // The base is still called after counting, so the ability's real work of each second goes on
    // in these tests.
    void ProcessSec() override {
        ++m_Seconds;
        NAbilityBase::ProcessSec();
    }
    // Game time gathered but not yet counted as a second; after a first frame of 2.5 seconds it is
    // 1.5.
    float ProcTime() const { return m_ProcTime; }
    float HpRegen() const { return m_HpRegen; }
    int m_Seconds = 0;
};
ENG_OPERATIONS(SecondCountingAbility)

class UnitAbilityClockTest : public ability::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        // The unit's own ability counts its seconds.
        eng::World::DestroyImmediate(m_Ability);
        m_Counting = m_Player->Owner().AddComponent<SecondCountingAbility>();
        // The ability made by the base fixture is gone, so the fixture, the player and the new
        // ability must all be pointed at the right partner again.
        m_Ability = m_Counting;
        m_Player->m_Ability = m_Ability;
        m_Ability->m_Player = m_Player;
        testsupport::SetTriedMode(NGameMode::Adventure);
        // Long frames stay as long as they are: the frame limit is not under test.
        eng::Time::SetMaximumDeltaTime(10.0f);
    }
    // Puts a battle in the scene in the given state. A test that makes none runs as a hero screen.
    // The pointer lets a test set the state again after a frame.
    NGameManager* Battle(NGameState state) {
        auto* battle = eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
        battle->m_GameState = state;
        return battle;
    }
    // One frame of that many seconds of game time.
    static void Frame(float seconds) { eng::testing::RunFrames(1, seconds); }
    void SetRegen(float hpRegen, float manaRegen, int mana) {
        static NAbilityData s_Row;
        // The row is copied afresh from the table, so fields other than the three below keep their
        // values. Row 11 must exist, as the result is used without a check.
        s_Row = *m_Data->FindAbilityData(11);
        s_Row.m_InitHpRegen = hpRegen;
        s_Row.m_InitManaRegen = manaRegen;
        s_Row.m_InitMana = mana;
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, {s_Row},
                                  &NAbilityData::m_AbilityIndex);
    }

    SecondCountingAbility* m_Counting = nullptr;
};

TEST_F(UnitAbilityClockTest, BuffsTickAndSecondsCountOnlyWhileTheBattleClockRuns) {
    struct Case {
        const char* name;
        bool battle;
        NGameState state;
        bool tutorial;
        bool runs;
    };
    using S = NGameState;
    const Case cases[] = {
        {"a wave's fight", true, S::NGameState_BattleBegin, false, true},
        {"a wave's intro", true, S::NGameState_IntroWave, false, false},
        {"a won wave", true, S::NGameState_GameClearWait, false, false},
        {"a tutorial during the fight", true, S::NGameState_BattleBegin, true, false},
        {"a hero screen", false, S::NGameState_None, false, true},
    };
    for (const Case& c : cases) {
        // SetUp and TearDown are run by hand around each case, inside the pair gtest runs for the
        // whole test. The hero screen case needs the battle and the tutorial of the case before it
        // to be gone.
        SetUp();
        NGameManager* battle = c.battle ? Battle(c.state) : nullptr;
        if (c.tutorial) {
            eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>()->m_TutorialIndex = 3;
        }
        eng::SceneObject& object = m_Player->Owner();
        NAiBase* ai = object.AddComponent<NAiBase>();
        NNaviBase* navi = object.AddComponent<NNaviBase>();
        navi->m_CharacterController = object.AddComponent<eng::CharacterController>();
        // AI, navigator and character controller are joined by hand, so that the unit has what it
        // needs to be moved by the push set below.
        ai->m_Navi = navi;
        m_Player->m_Ai = ai;
        auto marked = std::make_shared<FixedBuff>(NBuffType::AD, 1.0f, 1.0f);
        // The two buffs leave by different roads: this one is found by the tick through its mark,
        // the other is named in the remove list. A running clock must empty both, a stopped one
        // neither.
        marked->SetForceDelete(true);
        auto queued = std::make_shared<FixedBuff>(NBuffType::AD, 1.0f, 2.0f);
        Carry({marked, queued});
        m_Ability->AddRemoveList(queued);
        m_Ability->DeltaX = 1.0;
        Frame(1.0f);
        if (battle) {
            battle->m_GameState = c.state;  // whatever the battle's own step made of it
        }
        EXPECT_EQ(m_Counting->m_Seconds, c.runs ? 1 : 0) << c.name;
        EXPECT_EQ(marked->m_Ends, c.runs ? 1 : 0) << c.name << ": a marked buff ends in the frame's pass";
        EXPECT_EQ(queued->m_Ends, c.runs ? 1 : 0) << c.name << ": a queued buff waits for the clock";
        EXPECT_EQ(m_Ability->BuffInstList().size(), c.runs ? 0u : 2u) << c.name;
        // The push is used up by the frame that applies it; left standing, it would move the unit
        // again in the next one.
        EXPECT_EQ(m_Ability->DeltaX, 0.0) << c.name;
        EXPECT_FLOAT_EQ(object.Position().x, 1.0f) << c.name << ": the push is applied whatever the clock";
        TearDown();
    }
}

TEST_F(UnitAbilityClockTest, ALongFrameCountsOneSecondAndCarriesTheRest) {
    Battle(NGameState::NGameState_BattleBegin);
    // One frame counts one second at most: 2.5 leaves 1.5 over. The next frame makes it 1.75,
    // counts one and leaves 0.75.
    Frame(2.5f);
    EXPECT_EQ(m_Counting->m_Seconds, 1);
    EXPECT_FLOAT_EQ(m_Counting->ProcTime(), 1.5f);
    Frame(0.25f);
    EXPECT_EQ(m_Counting->m_Seconds, 2);
    EXPECT_FLOAT_EQ(m_Counting->ProcTime(), 0.75f);
    // This brings the gathered time to exactly 1.0, which already counts as a full second.
    Frame(0.25f);
    EXPECT_EQ(m_Counting->m_Seconds, 3);

    // A fallen unit counts no seconds, but its queued buffs still go.
    m_Player->m_PlayerState = NPlayer::NPlayerState::Disable;
    auto queued = std::make_shared<FixedBuff>(NBuffType::AD, 1.0f, 2.0f);
    Carry({queued});
    m_Ability->AddRemoveList(queued);
    Frame(1.0f);
    EXPECT_EQ(m_Counting->m_Seconds, 3);
    EXPECT_EQ(queued->m_Ends, 1);
}

// A fallen unit's queued buffs wait for the battle clock like anyone's; its other buffs take no turn.
TEST_F(UnitAbilityClockTest, AFallenUnitsQueuedBuffsWaitForTheClock) {
    struct Case {
        const char* name;
        NGameState state;
        bool tutorial;
        bool ends;
    };
    const Case cases[] = {
        {"a wave's fight", NGameState::NGameState_BattleBegin, false, true},
        {"a wave's intro", NGameState::NGameState_IntroWave, false, false},
        {"a tutorial during the fight", NGameState::NGameState_BattleBegin, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        NGameManager* battle = Battle(c.state);
        if (c.tutorial) {
            eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>()->m_TutorialIndex = 3;
        }
        m_Player->m_PlayerState = NPlayer::NPlayerState::Disable;
        auto queued = std::make_shared<FixedBuff>(NBuffType::AD, 1.0f, 2.0f);
        auto kept = std::make_shared<FixedBuff>(NBuffType::AD, 1.0f, 1.0f);
        // The mark would end this buff in a living unit's tick. That it survives shows that the
        // tick is skipped, while the remove list is still worked through.
        kept->SetForceDelete(true);
        Carry({queued, kept});
        m_Ability->AddRemoveList(queued);
        Frame(1.0f);
        battle->m_GameState = c.state;
        EXPECT_EQ(queued->m_Ends, c.ends ? 1 : 0) << c.name;
        // With the clock stopped the entry stays in the remove list, so the buff can still go once
        // the clock runs again.
        EXPECT_EQ(m_Ability->RemoveList().size(), c.ends ? 0u : 1u) << c.name;
        EXPECT_EQ(kept->m_Ends, 0) << c.name << ": a fallen unit's buffs take no turn";
        EXPECT_EQ(m_Counting->m_Seconds, 0) << c.name;
        EXPECT_EQ(m_Ability->BuffInstList().size(), c.ends ? 1u : 2u) << c.name;
        TearDown();
    }
}

TEST_F(UnitAbilityClockTest, RegenerationCarriesItsFractionFromSecondToSecond) {
    SetRegen(0.4f, 0.5f, 100);
    Battle(NGameState::NGameState_BattleBegin);
    m_Ability->SetHp(500);
    m_Ability->SetMana(10);
    const std::int64_t expectedHp[] = {500, 500, 501, 501, 502};  // 0.4, 0.8, 1.2 -> 1 + 0.2, 0.6, 1.0
    // Mana gains 0.5 a second from 10: 10.5 shows as 10, 11.0 as 11, 11.5 as 11, and so on. After
    // five seconds it shows 12 with 0.5 carried.
    const int expectedMana[] = {10, 11, 11, 12, 12};
    for (int second = 0; second < 5; ++second) {
        Frame(1.0f);
        EXPECT_EQ(m_Ability->Hp(), expectedHp[second]) << "second " << second + 1;
        EXPECT_EQ(m_Ability->Mana(), expectedMana[second]) << "second " << second + 1;
    }

    // At full HP nothing is carried, while mana below its maximum still regenerates.
    m_Ability->SetHp(m_Ability->GetTotalLifeMax());
    // Taken after HP is set to its maximum. A carry that kept growing at full HP would be paid out
    // at once after the next hit.
    const float carried = m_Counting->HpRegen();
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_EQ(m_Ability->Hp(), m_Ability->GetTotalLifeMax());
    EXPECT_FLOAT_EQ(m_Counting->HpRegen(), carried);
    // The 0.5 carried from before and two more halves make 1.5, so one point is added to 12 and
    // 0.5 stays carried.
    EXPECT_EQ(m_Ability->Mana(), 13);
}

TEST_F(UnitAbilityClockTest, AHeroScreenRegeneratesNothing) {
    // The rates are whole numbers, so even a single second of regeneration would show. The seconds
    // themselves are counted here, so it is the lack of a battle that stops it.
    SetRegen(5.0f, 5.0f, 100);
    m_Ability->SetHp(500);
    m_Ability->SetMana(10);
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_EQ(m_Counting->m_Seconds, 2);
    EXPECT_EQ(m_Ability->Hp(), 500);
    EXPECT_EQ(m_Ability->Mana(), 10);
}

TEST_F(UnitAbilityClockTest, HpAndManaStayWithinTheirRanges) {
    struct Case {
        std::int64_t set;
        std::int64_t forced;
        std::int64_t hp;
    };
    // A forced maximum of 0 means none, and the unit's own 1,100 holds. The last case sets more
    // than 32 bits can hold and is cut to the forced 1,000,000, far above the unit's own maximum.
    const Case cases[] = {
        {-5, 0, 0}, {0, 0, 0}, {700, 0, 700}, {5'000, 0, 1'100}, {5'000'000'000, 1'000'000, 1'000'000},
    };
    for (const Case& c : cases) {
        // The forced maximum must come before the HP, because HP is cut when it is set. In the
        // other order the last case would end at 1,100.
        m_Ability->SetForceHpMax(c.forced);
        m_Ability->SetHp(c.set);
        EXPECT_EQ(m_Ability->Hp(), c.hp) << c.set;
        EXPECT_EQ(m_Ability->IsAlive(), c.hp > 0) << c.set;
    }
    // The forced maximum of the last case is taken off again, and 1 is then the smallest HP that
    // counts as alive.
    m_Ability->SetForceHpMax(0);
    m_Ability->SetHp(1);
    EXPECT_TRUE(m_Ability->IsAlive());
    m_Ability->SetMana(-1);
    EXPECT_EQ(m_Ability->Mana(), 0);
    m_Ability->SetMana(1'000);
    EXPECT_EQ(m_Ability->Mana(), m_Ability->GetTotalManaMax());
}

TEST_F(UnitAbilityClockTest, ClearingEverythingDropsTheBuffsFromThePassUnended) {
    Battle(NGameState::NGameState_BattleBegin);
    auto buff = std::make_shared<FixedBuff>(NBuffType::AD, 1.0f, 2.0f);
    Carry({buff});
    m_Ability->AddRemoveList(buff);
    m_Ability->AddRemoveList(buff);  // queued twice, ended once
    // A tenth of a second is enough: the remove list is worked through in the frame and does not
    // wait for a full second.
    Frame(0.1f);
    EXPECT_EQ(buff->m_Ends, 1);

    auto cleared = std::make_shared<FixedBuff>(NBuffType::AD, 1.0f, 2.0f);
    Carry({cleared});
    // Clearing empties the list without ending its buffs, so a buff that must undo something has
    // to be ended some other way.
    m_Ability->ClearBuffInstALL();
    Frame(0.1f);
    EXPECT_EQ(cleared->m_Ends, 0) << "only a flush ends what was cleared";
}

TEST_F(UnitAbilityClockTest, ARebuildEndsTheBuffsItDrops) {
    // A buff left unended keeps its summons and effects in the field.
    auto old = std::make_shared<FixedBuff>(NBuffType::AD, 1.0f, 2.0f);
    Carry({old});
    // No frame is run here, so the old buff is ended within the build itself. The hero wears
    // nothing, which leaves the new list empty.
    m_Ability->BuildAbility(m_Hero.get());
    EXPECT_EQ(old->m_Ends, 1);
    EXPECT_TRUE(m_Ability->BuffInstList().empty());
}

TEST_F(UnitAbilityClockTest, AnItemsBuffsGoWhenItsPeriodIsOver) {
    Battle(NGameState::NGameState_BattleBegin);
    struct Case {
        const char* name;
        NItemExpireType expire;
        int hoursLeft;
        bool goes;
    };
    // The type is looked at as well as the date. No period keeps its buff although its date is
    // already reached, and an ended period loses it with five hours left.
    const Case cases[] = {
        {"no period", NItemExpireType::None, 0, false},
        {"a running period", NItemExpireType::PeriodEnable, 5, false},
        {"a period run out", NItemExpireType::PeriodEnable, -1, true},
        {"an ended period", NItemExpireType::PeriodDisable, 5, true},
    };
    for (const Case& c : cases) {
        auto record = std::make_shared<NItemInfo>();
        record->expire_type = c.expire;
        // The date is counted from the server's time, the clock the period is measured by, and
        // lies whole hours away so that the length of the test cannot tip a case.
        record->expire_date = NSession::ServerNow().Add(eng::TimeSpan::FromHours(c.hoursLeft));
        auto item = std::make_shared<NItemInstance>(record);
        auto buff = std::make_shared<FixedBuff>(NBuffType::AD, 1.0f, 1.0f);
        // The buff gets no caster, row or skill, just the item, so the item's period is the one
        // thing that can end it here.
        buff->InitBuffInst(m_Ability, m_Player, nullptr, nullptr, nullptr, item, {}, false);
        Carry({buff});
        Frame(0.1f);
        EXPECT_EQ(buff->m_Ends, c.goes ? 1 : 0) << c.name;
        EXPECT_EQ(m_Ability->BuffInstList().empty(), c.goes) << c.name;
    }
}

}  // namespace
