// The tactical command mode: its states, what opens and closes it, the target choice by apply type and the
// time budget.
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/screen/tactical/NTacticalCommandGui.h"
#include "client/battle/screen/tactical/NTacticalSelectGui.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/Time.h"
#include "engine/text/EnumTable.h"
#include "tests/client/battle/realtime/input/PickFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using picktest::PickTest;

// Sets a small battle for each test: a hero, an ally and a fallen unit on the user's side and one
// foe, standing 2 units apart along x. The tests drive the tactical screen directly and read the
// results from its mode, its lists and the units' AIs.
class TacticalModeTest : public PickTest {
protected:
    // The base set-up must run first, because the battle, the screen and the units are all made
    // with the helpers of that fixture.
    void SetUp() override {
        PickTest::SetUp();
        m_Battle = Battle();
        m_Tactical = Tactical();
        // The screen has to be enabled for its frame work, which holds the time scale and counts
        // the time budget in the tests below.
        m_Tactical->SetEnabled(true);
        // A value of its own, so that the scale set on entering can be told from the 0 of the open
        // mode and the 1.5 of the running battle.
        m_Tactical->m_CommandModeTimeScale = 0.25f;
        m_Deck = Side<NDeckManager>("Deck");
        m_Enemies = Side<NEnemyManager>("Enemies");
        m_Hero = Member(m_Deck, Unit("Hero", NTeamFlag::User, {0.0f, 0.0f, 0.0f}), false);
        m_Ally = Member(m_Deck, Unit("Ally", NTeamFlag::User, {2.0f, 0.0f, 0.0f}), false);
        // The last argument is true for this unit alone and makes it count as dead: TeamDeath
        // lights it up, while Team leaves it out.
        m_Fallen = Member(m_Deck, Unit("Fallen", NTeamFlag::User, {4.0f, 0.0f, 0.0f}), true);
        m_Foe = Member(m_Enemies, Unit("Foe", NTeamFlag::Enemy, {6.0f, 0.0f, 0.0f}), false);
        eng::testing::RunFrames(1);
    }
    // Makes a manager for one side on an object of its own and leaves it disabled, so it serves as
    // a list of members without running its own updates.
    template <class T>
    T* Side(const char* name) {
        auto* side = eng::SceneObject::Create(name)->AddComponent<T>();
        side->SetEnabled(false);
        return side;
    }
    // Builds a new row on each call, so a test may change it without touching another case. The
    // default Melee targeting aims at no ground point; a test that wants a spot skill passes
    // ExplosionSpot.
    static std::shared_ptr<NSkillData> Skill(NApplyType apply,
                                             NTargetingType targeting = NTargetingType::Melee) {
        auto skill = std::make_shared<NSkillData>();
        skill->m_ApplyType = apply;
        skill->m_TargetingType = targeting;
        return skill;
    }
    // Not part of SetUp, because only the tests that look up card or buff rows need a data
    // manager.
    NDataManager* Data() { return eng::SceneObject::Create("Data")->AddComponent<NDataManager>(); }
    // Turns units into names so that a mismatch can be read. A dead reference becomes "-" and is
    // not skipped, which keeps the length and order of the list comparable.
    std::vector<std::string> Names(const std::vector<eng::Ref<NPlayer>>& units) const {
        std::vector<std::string> out;
        for (const eng::Ref<NPlayer>& unit : units) {
            out.push_back(unit ? unit->Owner().Name() : "-");
        }
        return out;
    }

    NGameManager* m_Battle = nullptr;
    NTacticalSystemGui* m_Tactical = nullptr;
    NDeckManager* m_Deck = nullptr;
    NEnemyManager* m_Enemies = nullptr;
    NPlayer* m_Hero = nullptr;
    NPlayer* m_Ally = nullptr;
    NPlayer* m_Fallen = nullptr;
    NPlayer* m_Foe = nullptr;
};

// Follows the scale through one visit: 1.5 before, 0.25 on entering, 0 from the first frame on,
// and the game's own speed after closing.
TEST_F(TacticalModeTest, TimeScaleFollowsTheStates) {
    // The start value differs from the others the mode sets, so the next check can tell an
    // untouched scale from one that was reset.
    NSession::SetTimeScale(1.5f);
    m_Tactical->SetTacticalMode(NTacticalMode::Select_None);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f) << "closing a closed mode touches nothing";

    m_Tactical->SwitchTacticalMode(eng::Vector3(0.0f));
    ASSERT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Hero);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.25f) << "entering sets the command scale";
    eng::testing::RunFrames(1);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.0f) << "the open mode holds the battle every frame";

    // The move choice is about a unit, so one has to be selected before the mode is set.
    m_Tactical->SetSelectedPlayer(m_Hero);
    m_Tactical->SetTacticalMode(NTacticalMode::Select_Move);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.0f) << "the point choice leaves the scale alone";

    m_Tactical->SetTacticalMode(NTacticalMode::Select_None);
    EXPECT_FALSE(m_Tactical->IsOpenTacticalSystem());
    // Closing does not bring back the 1.5 from before the mode was opened. It takes the
    // acceleration from the game options, or 1 when there is no options object.
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(),
                    NGameOption::sm_Instance ? NGameOption::sm_Instance->GameAcceleration() : 1.0f);
}

TEST_F(TacticalModeTest, OpeningNeedsTimeExceptByTappingAUnit) {
    // With 10 in the budget and 30 needed, the toggle is refused, while a tap on an own unit goes
    // straight to the ring without asking for the 30.
    m_Tactical->m_NeedTacticalTimeForOpen = 30.0f;
    m_Tactical->SetTacticalTime(10.0f);
    m_Tactical->SwitchTacticalMode(eng::Vector3(0.0f));
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_None);

    m_Tactical->OpenTacticalModeForPlayer(m_Foe);
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_None) << "an enemy opens nothing";
    m_Tactical->OpenTacticalModeForPlayer(m_Hero);
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Action);
    EXPECT_EQ(m_Tactical->SelectedPlayer(), m_Hero);

    // From the ring, the unit choice is refused the same way while the time is short.
    m_Tactical->OpenTacticalModeForPlayer(m_Hero);
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Action);
    EXPECT_EQ(m_Tactical->SelectedPlayer(), nullptr) << "the tap deselected the unit before the refusal";
    // With 40 the threshold of 30 is met. Nobody is selected at this point, so the first tap picks
    // the hero again, and the second tap, on the unit already selected, drops it and now gets
    // through to the unit choice.
    m_Tactical->SetTacticalTime(40.0f);
    m_Tactical->OpenTacticalModeForPlayer(m_Hero);
    EXPECT_EQ(m_Tactical->SelectedPlayer(), m_Hero);
    m_Tactical->OpenTacticalModeForPlayer(m_Hero);
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Hero);
    EXPECT_EQ(m_Tactical->SelectedPlayer(), nullptr);
}

// The units lit up as candidates depend on the skill's apply type, and the names are compared in
// order, with the user's side before the enemy's.
TEST_F(TacticalModeTest, TargetCandidatesByApplyType) {
    struct Case {
        NApplyType apply;
        NTacticalMode mode;
        std::vector<std::string> highlighted;
    };
    // None opens the target choice with nobody lit, while EnemyDeath is turned down and stays at
    // the ring. TeamDeathAny takes living and dead alike. All and AllExcept light the fallen unit
    // and the foe but neither the hero nor the ally.
    const Case cases[] = {
        {NApplyType::None, NTacticalMode::Select_Target, {}},
        {NApplyType::EnemyDeath, NTacticalMode::Select_Action, {}},
        {NApplyType::Enemy, NTacticalMode::Select_Target, {"Foe"}},
        {NApplyType::Team, NTacticalMode::Select_Target, {"Hero", "Ally"}},
        {NApplyType::TeamExcept, NTacticalMode::Select_Target, {"Ally"}},
        {NApplyType::TeamDeath, NTacticalMode::Select_Target, {"Fallen"}},
        {NApplyType::TeamDeathAny, NTacticalMode::Select_Target, {"Hero", "Ally", "Fallen"}},
        {NApplyType::All, NTacticalMode::Select_Target, {"Fallen", "Foe"}},
        {NApplyType::AllExcept, NTacticalMode::Select_Target, {"Fallen", "Foe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.apply));
        m_Tactical->OpenTacticalModeForPlayer(m_Hero);
        ASSERT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Action);
        m_Tactical->OpenTacticalModeForSkill(Skill(c.apply));
        EXPECT_EQ(m_Tactical->CurrentTacticalMode(), c.mode);
        if (c.mode == NTacticalMode::Select_Target) {
            EXPECT_EQ(Names(m_Tactical->m_HighlighterList), c.highlighted);
        }
        // Each row must start closed. The EnemyDeath row ends at the ring with the hero still
        // selected, and the next tap on him would deselect him instead of opening the ring.
        m_Tactical->SetTacticalMode(NTacticalMode::Select_None);
    }
}

TEST_F(TacticalModeTest, OrdersByTapsAndGroundPoints) {
    // A Self skill that aims at no point is stored at once, aimed at the unit itself.
    m_Tactical->OpenTacticalModeForPlayer(m_Hero);
    m_Tactical->OpenTacticalModeForSkill(Skill(NApplyType::Self));
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Hero);
    // The size is asserted before the first entry is read, so a missing order ends the test
    // instead of reading past the end.
    ASSERT_EQ(Ai(m_Hero).SkillReserveInfoList().size(), 1u);
    EXPECT_EQ(Ai(m_Hero).SkillReserveInfoList()[0].m_ReserveTargetObj.Get(), m_Hero);

    // A ground tap does nothing for a skill aimed at units, and stores a spot skill on the point.
    m_Tactical->OpenTacticalModeForPlayer(m_Hero);
    m_Tactical->OpenTacticalModeForSkill(Skill(NApplyType::Enemy));
    m_Tactical->SwitchTacticalMode({3.0f, 0.0f, 3.0f});
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Target);
    // Going back to the ring keeps the hero selected, so another skill can be chosen for him
    // without a new tap.
    m_Tactical->SetTacticalMode(NTacticalMode::Select_Action);
    m_Tactical->OpenTacticalModeForSkill(Skill(NApplyType::Enemy, NTargetingType::ExplosionSpot));
    ASSERT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Target);
    m_Tactical->SwitchTacticalMode({3.0f, 0.0f, 3.0f});
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Hero);
    // The Self order from the start of the test was already stored, so a size of 1 shows that the
    // spot order took its place and was not added behind it.
    ASSERT_EQ(Ai(m_Hero).SkillReserveInfoList().size(), 1u);
    // An order on the ground is marked by m_TarMove and carries its point in m_TarPos, here x 3
    // from the tap.
    EXPECT_TRUE(Ai(m_Hero).SkillReserveInfoList()[0].m_TarMove);
    EXPECT_FLOAT_EQ(Ai(m_Hero).SkillReserveInfoList()[0].m_TarPos.x, 3.0f);

    // A move order sends the unit to the point; a forbidden move gives no order but still ends the choice.
    m_Tactical->SetSelectedPlayer(m_Ally);
    m_Tactical->SetTacticalMode(NTacticalMode::Select_Move);
    m_Tactical->SwitchTacticalMode({1.0f, 0.0f, 5.0f});
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Hero);
    EXPECT_EQ(Ai(m_Ally).m_Orders.back(), "move");
    Stats(m_Ally).m_Moves = false;
    // The move order from the step before is still recorded and would make the empty check below
    // fail.
    Ai(m_Ally).m_Orders.clear();
    m_Tactical->SetSelectedPlayer(m_Ally);
    // The Hold choice takes its ground point in the same way as Move, so this also covers the
    // refused order in that mode.
    m_Tactical->SetTacticalMode(NTacticalMode::Select_Hold);
    m_Tactical->SwitchTacticalMode({1.0f, 0.0f, 5.0f});
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Hero);
    EXPECT_TRUE(Ai(m_Ally).m_Orders.empty());
}

// A tapped unit is ordered only when the skill may aim at it; a refused tap stores nothing and goes back to
// the unit choice. A base skill remembers the tapped unit as its target even when the tap is refused.
TEST_F(TacticalModeTest, ATapOrdersOnlyAUnitTheSkillMayAimAt) {
    struct Case {
        const char* name;
        NApplyType apply;
        NSkillType type;
        const char* tapped;
        bool ordered;
        bool remembered;  // the unit's AI keeps the tapped unit as its tactical target
    };
    // All accepts the unit itself and AllExcept refuses it. That rule is separate from the lit
    // candidates: the hero is not lit for an All skill, yet a tap on him is ordered. The base
    // skill on an ally is the row where no order is stored but the target is still remembered.
    const Case cases[] = {
        {"enemy skill on a foe", NApplyType::Enemy, NSkillType::Use, "Foe", true, false},
        {"enemy skill on an ally", NApplyType::Enemy, NSkillType::Use, "Ally", false, false},
        {"enemy skill on the unit itself", NApplyType::Enemy, NSkillType::Use, "Hero", false, false},
        {"enemy base skill on a foe", NApplyType::Enemy, NSkillType::Base, "Foe", true, true},
        {"enemy base skill on an ally", NApplyType::Enemy, NSkillType::Base, "Ally", false, true},
        {"team skill on an ally", NApplyType::Team, NSkillType::Use, "Ally", true, false},
        {"team skill on a foe", NApplyType::Team, NSkillType::Use, "Foe", false, false},
        {"all but self on the unit itself", NApplyType::AllExcept, NSkillType::Use, "Hero", false, false},
        {"all but self on a foe", NApplyType::AllExcept, NSkillType::Use, "Foe", true, false},
        {"all on the unit itself", NApplyType::All, NSkillType::Use, "Hero", true, false},
    };
    // The base-skill rule reads the unit's hero row.
    NDataManager* data = Data();
    NCardData heroRow;
    heroRow.m_CardIndex = 1001;
    // Fills the loaded rows and the map keyed by card index together. The index 1001 must match
    // the one given to the card instance below, or the hero would have no row.
    testsupport::SetTableRows(data->m_CardDataLoad, data->m_CardDataMap, {heroRow}, &NCardData::m_CardIndex);
    m_Hero->SetCardInst(std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(NetCardInfo(1001))));
    NPlayer* const units[] = {m_Hero, m_Ally, m_Foe};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is dereferenced unchecked, so each name in the table must belong to a unit in
        // the array; a row that taps the fallen unit would need him added there.
        NPlayer* tapped = *std::find_if(std::begin(units), std::end(units),
                                        [&](NPlayer* u) { return u->Owner().Name() == c.tapped; });
        Ai(m_Hero).SkillReserveInfoList().clear();
        // The base skill rows leave a remembered target behind. Without this, the team skill row
        // that follows them would find the ally still set and fail its null check.
        Ai(m_Hero).SetTacticalTarget(nullptr);
        m_Tactical->SetTacticalMode(NTacticalMode::Select_None);
        m_Tactical->OpenTacticalModeForPlayer(m_Hero);
        std::shared_ptr<NSkillData> skill = Skill(c.apply);
        skill->m_SkillType = c.type;
        m_Tactical->OpenTacticalModeForSkill(skill);
        ASSERT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Target);

        // The same call that opened the ring is now taken as the choice of a target, because the
        // mode is Select_Target.
        m_Tactical->OpenTacticalModeForPlayer(tapped);

        EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Hero);
        const auto& orders = Ai(m_Hero).SkillReserveInfoList();
        ASSERT_EQ(orders.size(), c.ordered ? 1u : 0u);
        if (c.ordered) {
            EXPECT_EQ(orders[0].m_ReserveTargetObj.Get(), tapped);
        }
        EXPECT_EQ(Ai(m_Hero).TacticalTarget(), c.remembered ? tapped : nullptr);
    }
}

// A skill whose own buff (its self-buff row, whichever skill gave it) runs its later phase on the unit is
// stored at once, aimed where that buff aims; any other buff of the skill leaves the target choice open.
TEST_F(TacticalModeTest, ASkillWhoseSelfBuffRunsItsLaterPhaseIsStoredAtOnce) {
    NDataManager* data = Data();
    std::vector<NBuffTypeData> types(2);
    std::vector<NBuffData> rows(2);
    // Makes two linked pairs: buff 7001 of type 800 and buff 7002 of type 801. The types differ in
    // kind, so the two buffs are told apart by more than their index.
    for (int i = 0; i < 2; ++i) {
        types[i].m_BuffTypeIndex = 800 + i;
        types[i].m_BuffType = i == 0 ? NBuffType::AD : NBuffType::AP;
        types[i].m_BuffUse = NBuffUse::Duration;
        rows[i].m_BuffIndex = 7001 + i;
        rows[i].m_BuffTypeDataId = types[i].m_BuffTypeIndex;
    }
    // Both tables are needed, since a buff row names its type only by id and that id has to be
    // found among the type rows.
    testsupport::SetTableRows(data->m_BuffTypeDataLoad, data->m_BuffTypeDataMap, types,
                              &NBuffTypeData::m_BuffTypeIndex);
    testsupport::SetTableRows(data->m_BuffDataLoad, data->m_BuffDataMap, rows, &NBuffData::m_BuffIndex);
    std::shared_ptr<NSkillData> skill = Skill(NApplyType::Enemy);
    skill->m_SkillIndex = 9100;
    // The skill names 7001 as its self buff and 7002 as its target buff; the cases depend on which
    // of the two is running.
    skill->m_SelfBuffDataId = 7001;
    skill->m_TarBuffDataId = 7002;
    auto other = std::make_shared<NSkillData>();
    other->m_SkillIndex = 9200;

    struct Case {
        const char* name;
        int buffRow;
        // Points at one of the two local skill pointers above, which outlive the table.
        const std::shared_ptr<NSkillData>* bySkill;
        std::uint8_t phase;
        bool atOnce;
    };
    // Only the buff row and the phase decide. Phases 2 and 3 count as later and 1 does not; the
    // target buff 7002 changes nothing even in phase 2; and 7001 counts also when the skill with
    // index 9200 gave it.
    const Case cases[] = {
        {"its self buff in the later phase", 7001, &skill, 2, true},
        {"its self buff in the first phase", 7001, &skill, 1, false},
        {"its target buff in the later phase", 7002, &skill, 2, false},
        {"its self-buff row given by another skill", 7001, &other, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAbilityBase& ability = *m_Hero->m_Ability;
        // Buffs of the row before must go first: a self buff left in phase 2 would have the second
        // row stored at once as well.
        ability.ClearBuffInstALL();
        const std::shared_ptr<NBuffInstance> buff = ability.AddBuffInstance(
            m_Hero, m_Foe, data->FindBuffData(c.buffRow), std::make_shared<NSkillInstance>(*c.bySkill),
            nullptr, eng::Vector3(0.0f), false, false);
        ASSERT_NE(buff, nullptr);
        buff->SetBuffPhase(c.phase);
        // The buff aims at the foe and not at its bearer, so the stored order can be seen to take
        // the buff's target and not the hero, as a Self skill would.
        buff->SetTargetPlayer(m_Foe);
        Ai(m_Hero).SkillReserveInfoList().clear();
        m_Tactical->SetTacticalMode(NTacticalMode::Select_None);
        m_Tactical->OpenTacticalModeForPlayer(m_Hero);

        m_Tactical->OpenTacticalModeForSkill(skill);

        EXPECT_EQ(m_Tactical->CurrentTacticalMode(),
                  c.atOnce ? NTacticalMode::Select_Hero : NTacticalMode::Select_Target);
        const auto& orders = Ai(m_Hero).SkillReserveInfoList();
        ASSERT_EQ(orders.size(), c.atOnce ? 1u : 0u);
        if (c.atOnce) {
            EXPECT_EQ(orders[0].m_ReserveTargetObj.Get(), m_Foe);
        }
    }
    m_Hero->m_Ability->ClearBuffInstALL();
}

// A closed mode gains about 1 in 60 frames, starting from 0. An open one spends its budget instead
// and closes itself when nothing is left.
TEST_F(TacticalModeTest, BudgetRefillsClosedAndClosesAModeOpenedByATap) {
    m_Tactical->SetTacticalTime(0.0f);
    eng::testing::RunFrames(60);
    EXPECT_NEAR(m_Tactical->TacticalTime(), 1.0f, 0.05f);

    // Opened by tapping a unit: the toggle was never switched on, yet the empty budget closes the mode.
    m_Tactical->SetTacticalTime(0.5f);
    m_Tactical->OpenTacticalModeForPlayer(m_Hero);
    ASSERT_TRUE(m_Tactical->IsOpenTacticalSystem());
    // These frames must be enough to spend the 0.5. The open mode holds the time scale at 0
    // meanwhile, so the budget cannot be counted in scaled time or it would not run out.
    eng::testing::RunFrames(36);
    EXPECT_FALSE(m_Tactical->IsOpenTacticalSystem());
}

}  // namespace

namespace {

TEST_F(TacticalModeTest, MarkersFromTheScreensTemplatesPickUnits) {
    NTacticalSystemGui::RegisterTemplates();
    // The screen takes its widget templates here, which is why they are registered first; the
    // markers and the ring checked below are made from them.
    m_Tactical->SetWidgetTemplates();
    m_Tactical->SwitchTacticalMode(eng::Vector3(0.0f));
    // The two are the hero and the ally; the fallen unit and the foe get no marker.
    ASSERT_EQ(m_Tactical->m_TacticalSelectGuiList.size(), 2u) << "one ring per living own unit";
    // A copy of the reference is kept because closing empties the list, and the marker's end could
    // not be followed from there.
    const eng::Ref<NTacticalSelectGui> marker = m_Tactical->m_TacticalSelectGuiList[0];
    EXPECT_EQ(marker->Player(), m_Hero);
    // A click on the marker works like a tap on the unit: it leads to the ring, and one command
    // widget appears.
    marker->OnClick_Select();
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Action);
    ASSERT_EQ(m_Tactical->m_TacticalCommandGuiList.size(), 1u);

    m_Tactical->SetTacticalMode(NTacticalMode::Select_None);
    // The lists are emptied at once, while the widgets themselves live on until their fades end.
    EXPECT_TRUE(m_Tactical->m_TacticalSelectGuiList.empty());
    EXPECT_TRUE(m_Tactical->m_TacticalCommandGuiList.empty());
    eng::testing::RunFrames(60);
    EXPECT_FALSE(marker) << "closed markers are gone once they faded";
}

}  // namespace
