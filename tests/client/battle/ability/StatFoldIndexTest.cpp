// A unit's stat totals ask only the carried buffs whose kind answers the stat, through an index of its buff
// list: every change of what the totals read (a buff added, removed, replaced or initialised again with
// another row, a level, an item's growth, a buff that adds levels) shows in the totals read right after,
// and they equal those of a unit that reads the same state afresh.
#include "tests/client/battle/ability/AbilityFixture.h"

#include "client/battle/realtime/units/NRealTurnAbility.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInstance.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using T = NBuffType;

// The battle's ability, whose buffs are the battle's buff kinds.
class StatFoldIndexTest : public ability::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        m_Fighter = MakeFighter("Fighter");
    }

    NRealTurnAbility* MakeFighter(const char* name) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        auto* player = object->AddComponent<NPlayer>();
        auto* ability = object->AddComponent<NRealTurnAbility>();
        player->m_Ability = ability;
        ability->m_Player = player;
        player->SetCardInst(m_Hero);
        return ability;
    }

    std::shared_ptr<NBuffInstance> Give(int row, bool active = false) {
        return m_Fighter->AddBuffInstance(m_Fighter->m_Player.Get(), nullptr, m_Data->FindBuffData(row),
                                          nullptr, nullptr, {}, active, true);
    }

    // A buff of the row made apart, from the item if any, initialised for the fighter.
    std::shared_ptr<NBuffInstance> Made(int row, std::shared_ptr<NItemInstance> item = nullptr) {
        auto buff = m_Fighter->CreateBuffInstance();
        NPlayer* unit = m_Fighter->m_Player.Get();
        buff->InitBuffInst(m_Fighter, unit, unit, m_Data->FindBuffData(row), nullptr, std::move(item), {},
                           false);
        return buff;
    }

    // The totals the damage road reads.
    static std::vector<double> Totals(NAbilityBase& ability) {
        return {
            static_cast<double>(ability.GetTotalAdMax()),    static_cast<double>(ability.GetTotalApMax()),
            static_cast<double>(ability.GetTotalArmorMax()), static_cast<double>(ability.GetTotalStrMax()),
            static_cast<double>(ability.GetTotalLifeMax()),  ability.GetAbilityLevel()};
    }

    // The same totals from a second unit of the same hero that carries the same buffs and has read nothing.
    std::vector<double> Afresh() {
        NRealTurnAbility* reference = MakeFighter("Reference");
        reference->SetBuffInstList(m_Fighter->BuffInstList());
        return Totals(*reference);
    }

    NRealTurnAbility* m_Fighter = nullptr;
};

TEST_F(StatFoldIndexTest, EveryChangeOfWhatTheTotalsReadShowsInTheNextRead) {
    SetBuffRows({{3001, T::AD, 10.0f},
                 {3002, T::Armor, 7.0f},
                 {3003, T::AP, 20.0f},
                 {3004, T::Strength, 30.0f},
                 {3005, T::MysteriousPowder, 5.0f}});
    auto row = std::make_shared<NItemData>();
    row->m_ItemGrade = 3;
    const auto item = std::make_shared<NItemInstance>(row);

    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    const Step steps[] = {
        {"an AD buff added", [&] { ASSERT_NE(Give(3001), nullptr); }},
        {"an armour buff added", [&] { ASSERT_NE(Give(3002), nullptr); }},
        {"the AD buff removed",
         [&] { m_Fighter->RemoveBuffInstance(m_Data->FindBuffData(3001).get(), false); }},
        {"the armour buff replaced in place by an AP buff",
         [&] { m_Fighter->SetBuffInstList({Made(3003)}); }},
        {"the AP buff initialised again as a strength buff",
         [&] {
             NPlayer* unit = m_Fighter->m_Player.Get();
             m_Fighter->BuffInstList().front()->InitBuffInst(
                 m_Fighter, unit, unit, m_Data->FindBuffData(3004), nullptr, nullptr, {}, false);
         }},
        {"a level up", [&] { m_Hero->SetLevel(m_Hero->Level() + 10); }},
        {"the strength buff's item grown",
         [&] {
             m_Fighter->SetBuffInstList({Made(3004, item)});
             Totals(*m_Fighter);
             item->BaseInfo().item_rand_amp = 40;
         }},
        {"an active buff that adds levels", [&] { ASSERT_NE(Give(3005, true), nullptr); }},
    };
    std::vector<double> before = Totals(*m_Fighter);
    for (const Step& step : steps) {
        step.apply();
        const std::vector<double> after = Totals(*m_Fighter);
        EXPECT_NE(after, before) << step.change;
        EXPECT_EQ(after, Afresh()) << step.change;
        before = after;
    }
}

TEST_F(StatFoldIndexTest, BuffsOfAClassWithItsOwnAnswersAreAlwaysAsked) {
    // A buff class that answers its stats itself (no rows behind them) beside a plain buff.
    SetBuffRows({{3001, T::AD, 10.0f}});
    ASSERT_NE(Give(3001), nullptr);
    const int plain = m_Fighter->GetTotalAdMax();
    NAbilityBase::BuffList buffs = m_Fighter->BuffInstList();
    buffs.push_back(std::make_shared<ability::FixedBuff>(T::AD, 2.0f, 1.0f));
    m_Fighter->SetBuffInstList(buffs);
    EXPECT_EQ(m_Fighter->GetTotalAdMax(), 2 * (plain + 1));
}

TEST_F(StatFoldIndexTest, AStatReadsOnlyItsOwnKindsEntriesAndANumberOutsideTheKindsNone) {
    // Neighbouring kinds in the index (AP, which nobody answers, sits between AD and armour), the last kind,
    // and numbers that name no kind, on either side of the kinds' range.
    SetBuffRows(
        {{3001, T::Life, 10.0f}, {3002, T::Mana, 7.0f}, {3003, T::AD, 20.0f}, {3004, T::Armor, 5.0f}});
    for (const int row : {3001, 3002, 3003, 3004}) {
        ASSERT_NE(Give(row), nullptr);
    }
    const struct {
        int asked;
        float folded;
    } cases[] = {
        {static_cast<int>(T::Life), 10.0f},
        {static_cast<int>(T::Mana), 7.0f},
        {static_cast<int>(T::AD), 20.0f},
        {static_cast<int>(T::Armor), 5.0f},
        {static_cast<int>(T::AP), 0.0f},
        {static_cast<int>(T::None), 0.0f},
        {static_cast<int>(T::Max), 0.0f},
        {static_cast<int>(T::Max) + 1, 0.0f},
        {-1, 0.0f},
        {1 << 20, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(m_Fighter->GetBuffValue(static_cast<NBuffType>(c.asked), {}, 1.0f), 1.0f + c.folded)
            << "kind " << c.asked;
    }
}

}  // namespace
