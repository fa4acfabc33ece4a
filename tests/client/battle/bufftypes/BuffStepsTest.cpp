// The words and recurring steps the begin of every buff kind is written with.
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/bufftypes/NBuffSteps.h"

#include <gtest/gtest.h>

namespace {

using buffs::BuffRow;

// Adds nothing of its own; it gives these tests their own suite name on the shared battle field.
class BuffStepsTest : public bufftypes::BuffKindTest {};

TEST_F(BuffStepsTest, PercentsAreFlooredInSinglePrecisionAndChainedRowsRoundHalvesToEven) {
    struct Case {
        std::int64_t amount;
        float persent;
        std::int64_t expected;
    };
    // 33 percent of 7 is 2.31 and gives 2. Half of 3,000,000,000 comes out 128 below the exact
    // 1,500,000,000, which is one float step at that size, so a change to double would fail here.
    // 15 percent of -10 is -1.5 and floors to -2, where truncation would give -1.
    const Case cases[] = {
        {1000, 12.5f, 125}, {7, 33.0f, 2}, {3000000000, 50.0f, 1499999872}, {-10, 15.0f, -2}};
    for (const Case& c : cases) {
        EXPECT_EQ(NBuffSteps::Percent(c.amount, c.persent), c.expected) << c.amount << " x " << c.persent;
    }

    Row({.id = 2, .type = NBuffType::Strength});
    Row({.id = 4, .type = NBuffType::Strength});
    Row({.id = 10, .type = NBuffType::SteelWill, .value = 2.5f});
    Row({.id = 11, .type = NBuffType::SteelWill, .value = 3.5f});
    Row({.id = 12, .type = NBuffType::SteelWill, .value = 9.0f});
    Commit();
    NPlayer* carrier = Fighter(NTeamFlag::User);
    struct Chain {
        int row;
        int chained;  // 0: none
    };
    // The row's value names the index of the chained row. 2.5 rounds to 2 and 3.5 to 4, both even;
    // rounding halves up would turn 2.5 into 3, which is no row. 9.0 names a row that does not
    // exist, so the result is null and is compared as 0.
    for (const Chain c : {Chain{10, 2}, Chain{11, 4}, Chain{12, 0}}) {
        const std::shared_ptr<NBuffInstance> buff =
            Give(carrier, c.row, false, nullptr, nullptr, carrier, std::make_shared<NRealTurnBuffInstance>());
        const std::shared_ptr<const NBuffData> chained = NBuffSteps::ChainedRow(*buff);
        EXPECT_EQ(chained ? chained->m_BuffIndex : 0, c.chained) << "row " << c.row;
    }
}

// Carrier, caster and the unit receiving the new buff are three different units, so a step that
// mixed up their roles would show.
TEST_F(BuffStepsTest, PhaseCoolDownAndAddedBuffsCarryTheInstancesSources) {
    Row({.id = 1, .type = NBuffType::Strength, .time = 5.0f}).m_BuffCool = 3.0f;
    Row({.id = 2, .type = NBuffType::AD, .time = 5.0f});
    Commit();
    NPlayer* carrier = Fighter(NTeamFlag::User);
    NPlayer* caster = Fighter(NTeamFlag::User);
    NPlayer* other = Fighter(NTeamFlag::Enemy);
    const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, false, caster);
    ASSERT_TRUE(buff);

    EXPECT_TRUE(NBuffSteps::PhaseStep(*buff)) << "a new instance does its once-only work";
    EXPECT_EQ(buff->BuffPhase(), 2);
    EXPECT_FALSE(NBuffSteps::PhaseStep(*buff)) << "and only once";

    // The timer takes the row's cool-down of 3 seconds, not its duration of 5.
    NBuffSteps::CoolDown(*buff);
    EXPECT_FLOAT_EQ(buff->ProcTimeSec(), 3.0f);

    // Row 2 goes onto the other unit, with the first buff's carrier as its target.
    const std::shared_ptr<NBuffInstance> added = NBuffSteps::AddBuff(
        *buff, *other, m_Data->FindBuffData(2), carrier, eng::Vector3{1.0f, 0.0f, 2.0f}, true, false, true);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->CastPlayer(), caster) << "the instance's caster, not its carrier";
    EXPECT_EQ(added->TargetPlayer(), carrier);
    EXPECT_TRUE(added->BuffActivate());
    EXPECT_TRUE(added->m_HideBuffIcon);
    EXPECT_FLOAT_EQ(added->BuffPos().z, 2.0f);
    EXPECT_EQ(NBuffSteps::AddBuff(*buff, *other, nullptr, nullptr, {}, true, false), nullptr) << "no row";
}

TEST_F(BuffStepsTest, SideManagersFollowTheUnitsSide) {
    NPlayer* user = Fighter(NTeamFlag::User);
    NPlayer* enemy = Fighter(NTeamFlag::Enemy);
    NPlayer* npc = Fighter(NTeamFlag::Npc);
    // This must come before the assignments below, as it relies on both sm_Instance pointers still
    // being null.
    EXPECT_EQ(NBuffSteps::SideManager(*user), nullptr) << "no side manager: the step is skipped";
    auto* deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
    auto* enemies = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
    NDeckManager::sm_Instance = deck;
    NEnemyManager::sm_Instance = enemies;
    EXPECT_EQ(NBuffSteps::SideManager(*user), deck);
    EXPECT_EQ(NBuffSteps::OpposingSideManager(*user), enemies);
    EXPECT_EQ(NBuffSteps::SideManager(*enemy), enemies);
    EXPECT_EQ(NBuffSteps::SideManager(*npc), enemies) << "every side but the player's is the enemy manager's";
    EXPECT_EQ(NBuffSteps::OpposingSideManager(*npc), deck);
}

TEST_F(BuffStepsTest, HealsAreRecoverHitsOfMinusTheAmount) {
    Row({.id = 1, .type = NBuffType::Strength, .time = 5.0f});
    Commit();
    m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
    NPlayer* carrier = Fighter(NTeamFlag::User);
    carrier->m_Ability->SetForceHpMax(1000);
    // Half of the maximum leaves room for the heal: 500 + 200 = 700 stays under 1000, so no upper
    // limit can hide a wrong amount.
    carrier->m_Ability->SetHp(500);
    const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, false, carrier);
    ASSERT_TRUE(buff);
    NBuffSteps::Heal(*buff, *carrier, 200, carrier);
    EXPECT_EQ(carrier->m_Ability->Hp(), 700);
    // The 150 is passed as the second of the two amounts and arrives in full: 700 - 150 = 550.
    NBuffSteps::Damage(*buff, *carrier, NVitalDealType::ApDamage, 0, 150, false, nullptr);
    EXPECT_EQ(carrier->m_Ability->Hp(), 550);
}

}  // namespace
