// The battle's ability: a skill's damage total from the row, the job's stat ratio and the AD and AP parts,
// and a buff's strength grown by its item.
#include "client/battle/realtime/units/NRealTurnAbility.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "tests/client/battle/ability/AbilityFixture.h"

#include <gtest/gtest.h>

namespace {

class BattleAbilityTotalsTest : public ability::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        eng::SceneObject* object = eng::SceneObject::Create("Fighter");
        m_Fighter = object->AddComponent<NPlayer>();
        m_Battle = object->AddComponent<NRealTurnAbility>();
        m_Fighter->m_Ability = m_Battle;
        m_Battle->m_Player = m_Fighter;
        m_Fighter->SetCardInst(m_Hero);
    }
    NPlayer* m_Fighter = nullptr;
    NRealTurnAbility* m_Battle = nullptr;
};

TEST_F(BattleAbilityTotalsTest, ASkillsDamageIsTheRowByTheJobsRatioPlusItsStatParts) {
    // The warrior's strength 150 gives a ratio of 1.5; AD 99, AP 0.
    auto row = std::make_shared<NSkillData>();
    row->m_Damage = 100;
    row->m_ADFactor = 0.5f;
    row->m_APFactor = 2.0f;
    NSkillInstance skill(row);
    struct Case {
        int level;
        int ad;     // floor((0.5 + 0.5 x 3 % a level past 1) x 99)
        int total;  // floor(1.5 x row damage at the level + AD part + AP part 0)
    };
    const Case cases[] = {{1, 49, 199}, {3, 52, 232}};
    for (const Case& c : cases) {
        skill.m_SkillLevel = c.level;
        EXPECT_EQ(m_Battle->GetTotalSkillAdDamage(c.level, *row), c.ad) << c.level;
        EXPECT_EQ(m_Battle->GetTotalSkillApDamage(c.level, *row), 0) << c.level;
        EXPECT_EQ(m_Battle->GetTotalSkillDamage(NJobType::Warrior, &skill, nullptr), c.total) << c.level;
    }
    EXPECT_EQ(m_Battle->GetTotalSkillDamage(NJobType::Warrior, nullptr, nullptr), 0);
    EXPECT_EQ(m_Battle->GetTotalSkillDamage(NJobType::Core, &skill, nullptr), 120 + 52)
        << "no main stat: ratio 1";
    EXPECT_EQ(m_Ability->GetTotalSkillDamage(NJobType::Warrior, &skill, nullptr), 0) << "the base answers 0";
}

TEST_F(BattleAbilityTotalsTest, ABuffsStrengthIsItsRowGrownByItsItem) {
    NBuffData row;
    row.m_BuffValue = 10.0f;
    row.m_BuffPersent = 25.0f;
    EXPECT_FLOAT_EQ(m_Battle->GetTotalBuffValue(row, nullptr, nullptr, nullptr), 10.0f);
    EXPECT_FLOAT_EQ(m_Battle->GetTotalBuffPersent(row, nullptr, nullptr, nullptr), 25.0f);
    // An item that has not grown keeps its row's strength.
    const NItemInstance plain(std::make_shared<const NItemData>());
    EXPECT_FLOAT_EQ(m_Battle->GetTotalBuffValue(row, nullptr, &plain, nullptr), 10.0f);
    EXPECT_FLOAT_EQ(m_Ability->GetTotalBuffValue(row, nullptr, &plain, nullptr), 0.0f)
        << "the base answers 0";
    // A rolled amplification of 20 hundredths grows the row by a fifth.
    NItemInstance rolled(std::make_shared<const NItemData>());
    rolled.BaseInfo().item_rand_amp = 20;
    EXPECT_FLOAT_EQ(m_Battle->GetTotalBuffValue(row, nullptr, &rolled, nullptr), 12.0f);
    EXPECT_FLOAT_EQ(m_Battle->GetTotalBuffPersent(row, nullptr, &rolled, nullptr), 30.0f);
    EXPECT_NE(m_Battle->CreateBuffInstance(), nullptr);
}

}  // namespace
