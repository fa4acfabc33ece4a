#pragma once

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/wire/NetCardInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace buffs {

// A holder whose life, mana and speed totals a test sets; the buff fold and the Strong total stay the
// ability's own.
class HolderAbility : public NAbilityBase {
    ENG_CLASS(HolderAbility, NAbilityBase)
public:
    std::int64_t GetTotalLifeMax(const BuffList* /*except*/) const override { return m_LifeTotal; }
    std::int64_t GetLifeMax() const override { return m_LifeBase; }
    int GetTotalManaMax(const BuffList* /*except*/) const override { return m_ManaTotal; }
    float GetTotalSpeedMax(const BuffList* /*except*/) const override { return m_SpeedTotal; }

    std::int64_t m_LifeTotal = 1000;
    std::int64_t m_LifeBase = 1000;
    int m_ManaTotal = 100;
    float m_SpeedTotal = 1.0f;
};

ENG_OPERATIONS(HolderAbility)

// The numbers of one buff row and of its own type row.
struct BuffRow {
    int id = 0;
    NBuffType type = NBuffType::None;
    NBuffUse use = NBuffUse::Duration;
    float value = 0.0f;
    float persent = 0.0f;
    float time = 0.0f;
    float actTime = 0.0f;
    float condition = 0.0f;
};

// A frame-loop test with a table manager and units whose heroes have a card row (Water, Warrior), so that
// the buff fold counts their buffs.
class BuffFixture : public testsupport::FrameTest {
protected:
    static constexpr std::uint32_t kCard = 4100;

    void SetUp() override {
        FrameTest::SetUp();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        NCardData card;
        card.m_CardIndex = static_cast<int>(kCard);
        card.m_Attribute = NAttribute::Water;
        card.m_JobType = NJobType::Warrior;
        card.m_InitGrade = 3;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::vector<NCardData>{card},
                                  &NCardData::m_CardIndex);
    }

    // Every row given so far, each on a type row of its own (type row id = buff row id + 1000000).
    NBuffTypeData& Row(const BuffRow& row) {
        NBuffTypeData type;
        type.m_BuffTypeIndex = row.id + 1000000;
        type.m_BuffType = row.type;
        type.m_BuffUse = row.use;
        NBuffData data;
        data.m_BuffIndex = row.id;
        data.m_BuffTypeDataId = type.m_BuffTypeIndex;
        data.m_BuffValue = row.value;
        data.m_BuffPersent = row.persent;
        data.m_BuffTime = row.time;
        data.m_BuffActTime = row.actTime;
        data.m_BuffCondition = row.condition;
        m_Types.push_back(type);
        m_Rows.push_back(data);
        return m_Types.back();
    }
    // Puts the rows given so far into the tables.
    void Commit() {
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, m_Types,
                                  &NBuffTypeData::m_BuffTypeIndex);
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, m_Rows,
                                  &NBuffData::m_BuffIndex);
    }

    // A unit with a hero of the fixture's card on that side.
    NPlayer* MakeUnit(NTeamFlag team = NTeamFlag::User) {
        eng::SceneObject* object = eng::SceneObject::Create("Unit");
        auto* unit = object->AddComponent<NPlayer>();
        auto* ability = object->AddComponent<HolderAbility>();
        unit->m_Ability = ability;
        ability->m_Player = unit;
        NetCardInfo record(kCard);
        record.card_seq = ++m_Seq;
        unit->SetCardInst(std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record)));
        unit->SetTeamFlag(team);
        return unit;
    }
    static HolderAbility& Holder(NPlayer* unit) { return static_cast<HolderAbility&>(*unit->m_Ability); }

    // A buff of that row on the unit, cast by the caster (the unit itself by default), listed first.
    std::shared_ptr<NBuffInstance> Give(NPlayer* unit, int row, bool activated = false,
                                        std::shared_ptr<NSkillInstance> skill = nullptr,
                                        std::shared_ptr<NItemInstance> item = nullptr,
                                        NPlayer* caster = nullptr,
                                        std::shared_ptr<NBuffInstance> buff = nullptr) {
        if (!buff) {
            buff = std::make_shared<NBuffInstance>();
        }
        buff->InitBuffInst(unit->m_Ability.Get(), caster ? caster : unit, nullptr, m_Data->FindBuffData(row),
                           std::move(skill), std::move(item), eng::Vector3{0.0f}, activated);
        NAbilityBase::BuffList list = unit->m_Ability->BuffInstList();
        list.insert(list.begin(), buff);
        unit->m_Ability->SetBuffInstList(std::move(list));
        return buff;
    }
    static std::shared_ptr<NSkillInstance> SkillAt(int level) {
        auto skill = std::make_shared<NSkillInstance>(std::make_shared<NSkillData>());
        skill->m_SkillLevel = level;
        return skill;
    }
    // One frame of that many scaled seconds.
    static void Frame(float seconds) { eng::Time::BeginFrame(seconds); }

    NDataManager* m_Data = nullptr;
    std::vector<NBuffTypeData> m_Types;
    std::vector<NBuffData> m_Rows;
    std::uint64_t m_Seq = 0;
};

}  // namespace buffs
