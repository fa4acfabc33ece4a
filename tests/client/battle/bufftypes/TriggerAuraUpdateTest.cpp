// The kinds that watch a condition and hand out active copies, count units near their caster, renew
// themselves or keep a linked unit fighting with the carrier.
#include "tests/client/battle/bufftypes/MovementFixture.h"

#include <gtest/gtest.h>

namespace {

// The tests step either one buff or a unit's whole ability by a chosen time, and read the outcome
// from stack counts, banners and the number of buffs in each form.
class TriggerAuraUpdateTest : public bufftypes::MovementTest {
protected:
    // Counts one form at a time, unlike a plain count by kind. A holder and the active copy it
    // hands out can sit on the same unit, and the tests need to tell them apart.
    static int Count(NPlayer* unit, NBuffType kind, bool active) {
        int count = 0;
        for (const std::shared_ptr<NBuffInstance>& buff : unit->m_Ability->BuffInstList()) {
            count += buff->GetBuffType() == kind && buff->BuffActivate() == active ? 1 : 0;
        }
        return count;
    }
};

// A renewal copy renewed itself as well, so every minute the Outrage buffs doubled.
TEST_F(TriggerAuraUpdateTest, OutrageRenewsOnlyItsOriginalSoItsCountStaysBounded) {
    NBuffTypeData& type = Row({.id = 1, .type = NBuffType::Outrage, .time = 90.0f});
    type.m_BuffDescNs = "Buff";
    Commit();
    NPlayer* unit = Listed(NTeamFlag::User);
    const auto original = AddFrom(unit, 1, false, unit, nullptr, nullptr);
    ASSERT_TRUE(original);
    int most = 0;
    // 330 s cover five renewals, at 60, 120, 180, 240 and 300 s. With a life of 90 s the copy from
    // 60 s is still there at 120 s when the next one arrives, and is gone at 150 s.
    for (int second = 0; second < 330; ++second) {
        RunAbility(unit, 1.0f);
        // Renewal copies are of the plain form as well, so they are counted together with the
        // original.
        most = std::max(most, Count(unit, NBuffType::Outrage, false));
    }
    EXPECT_FALSE(original->Ended()) << "the original renews its own clock and outlives its time";
    EXPECT_EQ(most, 3) << "the original and the copies of the last 90 s";
}

TEST_F(TriggerAuraUpdateTest, AStackingOutrageRenewsByStacking) {
    NBuffTypeData& type = Row({.id = 1, .type = NBuffType::Outrage, .time = 0.0f});
    // Allowing overlaps changes how the kind renews: the buff gains a stack instead of a second
    // instance. The limit of 5 is not reached in this test, since two minutes bring two stacks.
    type.m_BuffOverlapCount = 5;
    Commit();
    NPlayer* unit = Listed(NTeamFlag::User);
    const auto original = AddFrom(unit, 1, false, unit, nullptr, nullptr);
    RunAbility(unit, 120.0f);
    EXPECT_EQ(Count(unit, NBuffType::Outrage, false), 1);
    EXPECT_EQ(original->OverlapCount(), 2) << "one stack a minute";
}

TEST_F(TriggerAuraUpdateTest, ALowHealthTriggerFiresOncePerCoolDownUnderItsThreshold) {
    NBuffTypeData& type = Row({.id = 1,
                               .type = NBuffType::IN_LastCri,
                               .use = NBuffUse::Permanent,
                               .actTime = 1.0f,
                               .condition = 30.0f});
    type.m_BuffCool = 5.0f;
    type.m_BuffDescNs = "Buff";
    Commit();
    NPlayer* unit = Listed(NTeamFlag::User);
    NAbilityBase& ability = *unit->m_Ability;
    ability.SetHp(ability.GetTotalLifeMax(nullptr));
    const auto holder = AddFrom(unit, 1, false, unit, nullptr, nullptr);
    // The clock is set past the cool-down of 5 s, so at full health the threshold alone can hold
    // the trigger back.
    holder->SetProcTimeSec(10.0f);
    Step(holder);
    EXPECT_EQ(Count(unit, NBuffType::IN_LastCri, true), 0) << "at full health nothing fires";
    // Integer division rounds down, so the health lies at the threshold or a fraction of a point
    // under it, never above. A maximum of 1,005 would give 301.
    ability.SetHp(ability.GetTotalLifeMax(nullptr) * 3 / 10);
    Step(holder);
    EXPECT_EQ(Count(unit, NBuffType::IN_LastCri, true), 1) << "at the threshold it fires";
    EXPECT_FLOAT_EQ(holder->ProcTimeSec(), 0.0f);
    ClearBanners();
    // Firing put the clock back to 0, and the health stays low from here on. 4.75 s fall just
    // short of the cool-down and the next quarter second completes it.
    Run(holder, 4.75f);
    EXPECT_TRUE(Banners().empty()) << "not again within the cool-down";
    Run(holder, 0.25f);
    EXPECT_EQ(Banners().size(), 1u) << "again once the cool-down has passed";
}

TEST_F(TriggerAuraUpdateTest, AnAuraCounterCountsTheCastersAlliesNearItAndShowsChanges) {
    NBuffTypeData& type =
        Row({.id = 1, .type = NBuffType::IA_Advance, .use = NBuffUse::Permanent, .value = 5.0f});
    type.m_BuffDescNs = "Buff";
    Commit();
    NPlayer* caster = Listed(NTeamFlag::User);
    // The units around the caster at the origin each test one rule: allies at 2 and 3 are in
    // reach, the ally at 20 is beyond 5, and the enemy at 1 is close but on the wrong side.
    NPlayer* near = Listed(NTeamFlag::User, {2.0f, 0.0f, 0.0f});
    Listed(NTeamFlag::User, {3.0f, 0.0f, 0.0f});
    Listed(NTeamFlag::User, {20.0f, 0.0f, 0.0f});
    Listed(NTeamFlag::Enemy, {1.0f, 0.0f, 0.0f});
    const auto holder = AddFrom(caster, 1, false, caster, nullptr, nullptr);
    ClearBanners();
    Step(holder);
    EXPECT_EQ(holder->OverlapCount(), 2) << "two allies within 5, the caster left out";
    EXPECT_EQ(Banners().size(), 1u);
    // Moves one counted ally out of reach. The old count of 2 must hold until a full second has
    // passed since the last count.
    near->Owner().SetPosition({30.0f, 0.0f, 0.0f});
    Run(holder, 0.75f);
    EXPECT_EQ(holder->OverlapCount(), 2) << "counted once a second";
    Run(holder, 0.25f);
    EXPECT_EQ(holder->OverlapCount(), 1);
    ClearBanners();
    // Another full second passes and the units are counted again, but the result is still 1, so no
    // banner appears.
    Run(holder, 1.0f);
    EXPECT_TRUE(Banners().empty()) << "no text without a change";
}

TEST_F(TriggerAuraUpdateTest, ASkillReadyTriggerWaitsForTheBattle) {
    NBuffTypeData& type = Row({.id = 1, .type = NBuffType::CombatTraining, .use = NBuffUse::Permanent});
    type.m_BuffDescNs = "Buff";
    Commit();
    NPlayer* unit = Listed(NTeamFlag::User);
    const auto holder = AddFrom(unit, 1, false, unit, nullptr, ReachSkill(1.0f));
    // The same step is made twice with nothing changed but the battle state, so the state alone
    // accounts for the missing copy.
    m_Battle->m_GameState = NGameState::NGameState_BattleEnd;
    Step(holder);
    EXPECT_EQ(Count(unit, NBuffType::CombatTraining, true), 0);
    m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
    Step(holder);
    // Both forms end up on one unit, because the holder's carrier is also the sole ally that can
    // receive the copy.
    EXPECT_EQ(Count(unit, NBuffType::CombatTraining, true), 1) << "the only ally on the field gets the copy";
    EXPECT_EQ(Count(unit, NBuffType::CombatTraining, false), 1) << "the holder stays";
}

TEST_F(TriggerAuraUpdateTest, TheWatcherCountsTheCastersFoesAndTheCurseReachesThoseNearIt) {
    NBuffTypeData& watch =
        Row({.id = 1, .type = NBuffType::IH_Watcher, .use = NBuffUse::Permanent, .value = 5.0f});
    watch.m_BuffDescNs = "Buff";
    Row({.id = 2,
         .type = NBuffType::Devil_Curse,
         .use = NBuffUse::Permanent,
         .value = 5.0f,
         .actTime = 3.0f});
    Commit();
    NPlayer* caster = Listed(NTeamFlag::User);
    // An ally in reach, which the watcher must leave out. The expected count of 1 would be 2 if it
    // counted by distance alone.
    Listed(NTeamFlag::User, {1.0f, 0.0f, 0.0f});
    NPlayer* foe = Listed(NTeamFlag::Enemy, {2.0f, 0.0f, 0.0f});
    NPlayer* far = Listed(NTeamFlag::Enemy, {20.0f, 0.0f, 0.0f});
    const auto watcher = AddFrom(caster, 1, false, caster, nullptr, nullptr);
    Step(watcher);
    EXPECT_EQ(watcher->OverlapCount(), 1) << "one foe within 5";

    const auto curse = AddFrom(caster, 2, false, caster, nullptr, nullptr);
    Run(curse, 0.75f);
    EXPECT_EQ(Count(foe, NBuffType::Devil_Curse, true), 0) << "once a second of its own clock";
    // Completes the curse's first second. The copy goes to the foe at 2 units and not to the one
    // at 20.
    Run(curse, 0.25f);
    EXPECT_EQ(Count(foe, NBuffType::Devil_Curse, true), 1);
    EXPECT_EQ(Count(far, NBuffType::Devil_Curse, true), 0);
    EXPECT_LT(curse->ProcTime(), 1.0f) << "its clock starts again, so it never runs out";

    NPlayer* neither = Listed(NTeamFlag::None);
    const auto lost = AddFrom(neither, 1, false, neither, nullptr, nullptr);
    // The 4 is a marker that no count on this field would produce. If it is still there after the
    // step, the watcher left the stack count alone instead of writing a 0.
    lost->SetOverlapCount(4);
    Step(lost);
    EXPECT_EQ(lost->OverlapCount(), 4) << "a caster of neither side has no side to count";
}

TEST_F(TriggerAuraUpdateTest, SurvivalWillsCopyHealsItsShareEverySecond) {
    NBuffTypeData& type =
        Row({.id = 1, .type = NBuffType::IN_SurvivalWill, .persent = 10.0f, .actTime = 10.0f});
    type.m_BuffDescNs = "Buff";
    Commit();
    NPlayer* unit = Listed(NTeamFlag::User);
    NAbilityBase& ability = *unit->m_Ability;
    const std::int64_t lifeMax = ability.GetTotalLifeMax(nullptr);
    // Half health leaves room for the healing. At full health a heal of 10 % could not be
    // measured.
    ability.SetHp(lifeMax / 2);
    const auto copy = AddFrom(unit, 1, true, unit, unit, nullptr);
    // Read after the copy was added, so that anything its beginning does to the health is not
    // taken for a tick.
    const std::int64_t before = ability.Hp();
    Step(copy);
    const std::int64_t healed = ability.Hp() - before;
    // The expected amount is computed in float and then cut to a whole number. A maximum of 1,005
    // gives 100, not 101.
    EXPECT_EQ(healed, static_cast<std::int64_t>(static_cast<float>(lifeMax) * 10.0f * 0.01f))
        << "the first update ticks";
    Run(copy, 0.75f);
    EXPECT_EQ(ability.Hp() - before, healed) << "then once a second";
}

TEST_F(TriggerAuraUpdateTest, SpiritOfSalvationCountsFallenTroopMembersOnceEach) {
    Row({.id = 1, .type = NBuffType::SpiritOfSalvation, .use = NBuffUse::Permanent});
    Commit();
    NPlayer* unit = Listed(NTeamFlag::User);
    const auto holder = AddFrom(unit, 1, false, unit, nullptr, ReachSkill(1.0f));
    NPlayer* fallen = Listed(NTeamFlag::User);
    NPlayer* summon = Listed(NTeamFlag::User);
    // Indexes 1 and 2 follow the order of the Listed calls above, with the carrier at 0. Slot 2
    // belongs to the deck and slot 0 marks a unit outside it.
    m_Deck->m_PlayerList[1]->m_DeckSlot = 2;
    m_Deck->m_PlayerList[2]->m_DeckSlot = 0;
    // Both units are down in the same way, so the deck slot is the one thing that separates them.
    fallen->m_PlayerState = NPlayer::NPlayerState::Disable;
    summon->m_PlayerState = NPlayer::NPlayerState::Disable;
    // The fallen unit is still down on the second and third update. The list must not grow again,
    // and the value stays equal to the length of the list.
    for (int frame = 0; frame < 3; ++frame) {
        Step(holder);
    }
    ASSERT_EQ(holder->m_PlayerList.size(), 1u) << "a summon outside the deck slots does not count";
    EXPECT_EQ(holder->m_PlayerList.front().Get(), fallen);
    EXPECT_FLOAT_EQ(holder->m_BuffValue, 1.0f);
}

}  // namespace
