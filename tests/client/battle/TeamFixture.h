#pragma once

#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NAbilityData.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/BattleHooks.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace team {

// A unit's stats as the battle-power and team-buff tests see them: the hero row's stat row, with every buff
// the unit carries adding 1000 attack damage, so that a score shows how many buffs the build gave. Its
// build gives the team buffs in the order the unit's stats take them.
class StatAbility : public NAbilityBase {
    ENG_CLASS(StatAbility, NAbilityBase)
public:
    void BuildAbility(const NCardInstance* card) override {
        ++sm_Builds;
        ChangeBuffs().clear();
        m_Stats = card ? card->GetAbilityData() : nullptr;
        m_Level = card ? static_cast<float>(card->Level()) : 0.0f;
        NPlayer* unit = m_Player.Get();
        if (!card || !unit) {
            return;
        }
        if (card->BaseInfo().Exist_Card_troop_info()) {
            NCardManager::SetFormationBuff(unit);
        }
        NCardManager::SetLeaderSkill(unit);
        NCardManager::SetAccountSkill(unit);
        NCardManager::SetGuildSkill(unit);
        NCardManager::SetCostumeBuff(unit);
    }
    int GetTotalAdMax(const BuffList* /*except*/) const override {
        return (m_Stats ? m_Stats->m_InitAD : 0) + 1000 * static_cast<int>(Buffs().size());
    }
    int GetTotalApMax(const BuffList* /*except*/) const override { return m_Stats ? m_Stats->m_InitAP : 0; }
    int GetTotalArmorMax(const BuffList* /*except*/) const override {
        return m_Stats ? m_Stats->m_InitArmor : 0;
    }
    int GetTotalResistMax(const BuffList* /*except*/) const override {
        return m_Stats ? m_Stats->m_InitResist : 0;
    }
    std::int64_t GetTotalLifeMax(const BuffList* /*except*/) const override {
        if (ForceHpMax() > 0) {
            return ForceHpMax();
        }
        if (sm_LifeMax != 0) {
            return sm_LifeMax;
        }
        return m_Stats ? m_Stats->m_InitHP : 0;
    }
    int GetTotalManaMax(const BuffList* /*except*/) const override {
        return m_Stats ? m_Stats->m_InitMana : 0;
    }
    float GetAbilityLevel() const override { return m_Level; }

    // The buff rows the unit carries, oldest first.
    std::vector<int> Carried() const {
        std::vector<int> rows;
        for (const auto& buff : Buffs()) {
            rows.insert(rows.begin(), buff && buff->BuffData() ? buff->BuffData()->m_BuffIndex : 0);
        }
        return rows;
    }
    const NBuffInstance* FindCarried(int buffRow) const {
        for (const auto& buff : Buffs()) {
            if (buff && buff->BuffData() && buff->BuffData()->m_BuffIndex == buffRow) {
                return buff.get();
            }
        }
        return nullptr;
    }

    static inline int sm_Builds = 0;
    // A life maximum for every unit, beyond what a stat row holds; 0 reads the row.
    static inline std::int64_t sm_LifeMax = 0;

private:
    std::shared_ptr<const NAbilityData> m_Stats;
    float m_Level = 0.0f;
};

ENG_OPERATIONS(StatAbility)

inline constexpr const char* kUnitPath = "Resources/Test/TeamUnit";

// A unit object as the battle scenes make them: unit, ability, skills and AI on one object, linked.
inline void BuildUnit(eng::SceneObject& root) {
    auto* unit = root.AddComponent<NPlayer>();
    auto* ability = root.AddComponent<StatAbility>();
    auto* skills = root.AddComponent<NSkillInven>();
    auto* ai = root.AddComponent<NAiBase>();
    unit->m_Ability = ability;
    unit->m_SkillInven = skills;
    unit->m_Ai = ai;
    ability->m_Player = unit;
    ai->m_Player = unit;
}

// Duration buff rows, each on a type row of its own so that none overlaps another.
inline void SetBuffRows(NDataManager& data, const std::vector<int>& ids) {
    std::vector<NBuffTypeData> types(ids.size());
    std::vector<NBuffData> rows(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        types[i].m_BuffTypeIndex = 90000 + static_cast<int>(i);
        types[i].m_BuffType = NBuffType::AD;
        types[i].m_BuffUse = NBuffUse::Duration;
        rows[i].m_BuffIndex = ids[i];
        rows[i].m_BuffTypeDataId = types[i].m_BuffTypeIndex;
    }
    testsupport::SetTableRows(data.m_BuffTypeDataLoad, data.m_BuffTypeDataMap, std::move(types),
                              &NBuffTypeData::m_BuffTypeIndex);
    testsupport::SetTableRows(data.m_BuffDataLoad, data.m_BuffDataMap, std::move(rows),
                              &NBuffData::m_BuffIndex);
}

// A frame-loop test with a table manager, the scene constants holding the unit template, an empty hero
// collection and no remembered battle power.
class TeamFixture : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        testsupport::InstallBattleHooks();
        m_Log = std::make_unique<eng::testing::LogCapture>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        NObjectTemplate::Register(kUnitPath, "", BuildUnit);
        m_Constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        m_Constants->NPlayerPrefab = NObjectTemplate::Find(kUnitPath);
        NCardTroopInven::Clear();
        NCardManager::ClearBattleAbilityCache();
        StatAbility::sm_Builds = 0;
        StatAbility::sm_LifeMax = 0;
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        m_Log.reset();
        FrameTest::TearDown();
    }

    void SetCardRows(std::vector<NCardData> rows) {
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(rows),
                                  &NCardData::m_CardIndex);
    }
    void SetAbilityRows(std::vector<NAbilityData> rows) {
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, std::move(rows),
                                  &NAbilityData::m_AbilityIndex);
    }
    void SetSkillRows(std::vector<NSkillData> rows) {
        testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, std::move(rows),
                                  &NSkillData::m_SkillIndex);
    }

    // A unit object from the template, showing the hero on that team.
    NPlayer* MakeUnit(std::shared_ptr<const NCardInstance> hero, NTeamFlag team) {
        NPlayer* unit = NObjectTemplate::Find(kUnitPath)->Instantiate()->GetComponent<NPlayer>();
        unit->SetCardInst(std::move(hero));
        unit->SetTeamFlag(team);
        return unit;
    }
    static StatAbility& Stats(NPlayer* unit) { return static_cast<StatAbility&>(*unit->m_Ability); }

    std::unique_ptr<eng::testing::LogCapture> m_Log;
    NDataManager* m_Data = nullptr;
    NConstants* m_Constants = nullptr;
};

// A hero of that row with a server record of its own.
inline std::shared_ptr<NCardInstance> Hero(std::uint64_t seq, std::uint32_t index,
                                           std::vector<NetCardTroopInfo> troops = {}) {
    NetCardInfo record(index);
    record.card_seq = seq;
    if (!troops.empty()) {
        record.card_troop_info = std::move(troops);
    }
    return std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
}

inline NetCardTroopInfo Placed(TroopType type, NTroopsNo no, std::uint8_t slot) {
    NetCardTroopInfo entry;
    entry.troop_type = type;
    entry.troop_no = no;
    entry.troop_slot = slot;
    return entry;
}

}  // namespace team
