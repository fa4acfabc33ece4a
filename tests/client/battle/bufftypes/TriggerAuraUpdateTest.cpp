// The kinds that watch a condition and hand out active copies, count units near their caster, renew
// themselves or keep a linked unit fighting with the carrier.
#include "tests/client/battle/bufftypes/MovementFixture.h"

#include <gtest/gtest.h>

namespace {

class TriggerAuraUpdateTest : public bufftypes::MovementTest {
protected:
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
    for (int second = 0; second < 330; ++second) {
        RunAbility(unit, 1.0f);
        most = std::max(most, Count(unit, NBuffType::Outrage, false));
    }
    EXPECT_FALSE(original->Ended()) << "the original renews its own clock and outlives its time";
    EXPECT_EQ(most, 3) << "the original and the copies of the last 90 s";
}

TEST_F(TriggerAuraUpdateTest, AStackingOutrageRenewsByStacking) {
    NBuffTypeData& type = Row({.id = 1, .type = NBuffType::Outrage, .time = 0.0f});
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
    holder->SetProcTimeSec(10.0f);
    Step(holder);
    EXPECT_EQ(Count(unit, NBuffType::IN_LastCri, true), 0) << "at full health nothing fires";
    ability.SetHp(ability.GetTotalLifeMax(nullptr) * 3 / 10);
    Step(holder);
    EXPECT_EQ(Count(unit, NBuffType::IN_LastCri, true), 1) << "at the threshold it fires";
    EXPECT_FLOAT_EQ(holder->ProcTimeSec(), 0.0f);
    ClearBanners();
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
    NPlayer* near = Listed(NTeamFlag::User, {2.0f, 0.0f, 0.0f});
    Listed(NTeamFlag::User, {3.0f, 0.0f, 0.0f});
    Listed(NTeamFlag::User, {20.0f, 0.0f, 0.0f});
    Listed(NTeamFlag::Enemy, {1.0f, 0.0f, 0.0f});
    const auto holder = AddFrom(caster, 1, false, caster, nullptr, nullptr);
    ClearBanners();
    Step(holder);
    EXPECT_EQ(holder->OverlapCount(), 2) << "two allies within 5, the caster left out";
    EXPECT_EQ(Banners().size(), 1u);
    near->Owner().SetPosition({30.0f, 0.0f, 0.0f});
    Run(holder, 0.75f);
    EXPECT_EQ(holder->OverlapCount(), 2) << "counted once a second";
    Run(holder, 0.25f);
    EXPECT_EQ(holder->OverlapCount(), 1);
    ClearBanners();
    Run(holder, 1.0f);
    EXPECT_TRUE(Banners().empty()) << "no text without a change";
}

TEST_F(TriggerAuraUpdateTest, ASkillReadyTriggerWaitsForTheBattle) {
    NBuffTypeData& type = Row({.id = 1, .type = NBuffType::CombatTraining, .use = NBuffUse::Permanent});
    type.m_BuffDescNs = "Buff";
    Commit();
    NPlayer* unit = Listed(NTeamFlag::User);
    const auto holder = AddFrom(unit, 1, false, unit, nullptr, ReachSkill(1.0f));
    m_Battle->m_GameState = NGameState::NGameState_BattleEnd;
    Step(holder);
    EXPECT_EQ(Count(unit, NBuffType::CombatTraining, true), 0);
}

}  // namespace
