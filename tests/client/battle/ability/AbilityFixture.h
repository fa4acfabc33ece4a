#pragma once

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/support/BattleHooks.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <memory>
#include <utility>
#include <vector>

namespace ability {

// A buff that gives one stat a fixed factor and amount, whatever its rows say: the stat tests fold such
// buffs without depending on how each buff kind answers.
class FixedBuff : public NBuffInstance {
public:
    FixedBuff(NBuffType type, float ratio, float value) : m_Type(type), m_Ratio(ratio), m_Value(value) {}
    float GetBuffMulRatio(NBuffType buffType) const override { return buffType == m_Type ? m_Ratio : 1.0f; }
    float GetBuffValue(NBuffType buffType) const override { return buffType == m_Type ? m_Value : 0.0f; }
    void BuffEnd(NProjectile* /*proj*/ = nullptr, NExplosion* /*exp*/ = nullptr) override { ++m_Ends; }
    int m_Ends = 0;

private:
    NBuffType m_Type;
    float m_Ratio;
    float m_Value;
};

// One buff row of a fixture, of its own type row (id + 500) unless it has none.
struct BuffRow {
    int row;
    NBuffType type;
    float value = 0.0f;
    NBuffUse use = NBuffUse::Duration;
    NBuffDescType desc = NBuffDescType::None;
    float persent = 0.0f;
    float time = 0.0f;
    float maxValue = 0.0f;
    bool typed = true;
};

// The buff and buff-type tables hold exactly these rows.
inline void SetBuffRows(NDataManager& data, const std::vector<BuffRow>& kinds) {
    std::vector<NBuffTypeData> types;
    std::vector<NBuffData> rows;
    for (const BuffRow& kind : kinds) {
        if (kind.typed) {
            NBuffTypeData& type = types.emplace_back();
            type.m_BuffTypeIndex = kind.row + 500;
            type.m_BuffType = kind.type;
            type.m_BuffUse = kind.use;
            type.m_BuffDescType = kind.desc;
            type.m_BuffMaxValue = kind.maxValue;
        }
        NBuffData& row = rows.emplace_back();
        row.m_BuffIndex = kind.row;
        row.m_BuffTypeDataId = kind.row + 500;
        row.m_BuffValue = kind.value;
        row.m_BuffPersent = kind.persent;
        row.m_BuffTime = kind.time;
    }
    testsupport::SetTableRows(data.m_BuffTypeDataLoad, data.m_BuffTypeDataMap, types,
                              &NBuffTypeData::m_BuffTypeIndex);
    testsupport::SetTableRows(data.m_BuffDataLoad, data.m_BuffDataMap, rows, &NBuffData::m_BuffIndex);
}

// Hero 1001 of the unit rows (a grade-5 fire warrior: HP 1000, AD 99, strength 150, stamina 10) on a unit
// with its ability, and the buff rows a test names.
class AbilityFixture : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        testsupport::InstallBattleHooks();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        testsupport::SetUnitRows(*m_Data);
        eng::SceneObject* object = eng::SceneObject::Create("Unit");
        m_Player = object->AddComponent<NPlayer>();
        m_Ability = object->AddComponent<NAbilityBase>();
        m_Player->m_Ability = m_Ability;
        m_Ability->m_Player = m_Player;
        m_Hero = std::make_shared<NCardInstance>(1001);
        m_Player->SetCardInst(m_Hero);
    }

    void SetBuffRows(const std::vector<BuffRow>& kinds) { ability::SetBuffRows(*m_Data, kinds); }

    std::shared_ptr<NBuffInstance> Apply(int row, bool active = false) {
        return m_Ability->AddBuffInstance(m_Player, nullptr, m_Data->FindBuffData(row), nullptr, nullptr, {},
                                          active, true);
    }

    // The unit carries exactly these fixed buffs.
    void Carry(std::vector<std::shared_ptr<NBuffInstance>> buffs) {
        m_Ability->SetBuffInstList(std::move(buffs));
    }

    NDataManager* m_Data = nullptr;
    NPlayer* m_Player = nullptr;
    NAbilityBase* m_Ability = nullptr;
    std::shared_ptr<NCardInstance> m_Hero;
};

}  // namespace ability
