#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/ability/NBuffTypeSet.h"

#include "client/battle/NGameManager.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInstance.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NAttachParent.h"
#include "client/items/NItemInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <string>

void NBuffInstance::InitBuffInst(NAbilityBase* abilityBase, NPlayer* castPlayer, NPlayer* tarPlayer,
                                 std::shared_ptr<const NBuffData> buffData,
                                 std::shared_ptr<NSkillInstance> bySkillData,
                                 std::shared_ptr<NItemInstance> byItem, const eng::Vector3& attackPos,
                                 bool buffActive) {
    m_Ability = abilityBase;
    m_CastPlayer = castPlayer;
    m_TargetPlayer = tarPlayer;
    m_BuffPos = attackPos;
    m_BuffData = std::move(buffData);
    m_BySkillInst = std::move(bySkillData);
    m_ByItemInst = std::move(byItem);
    m_ProcTime = 0.0f;
    m_ProcTimeSec = 1.0f;
    m_BuffPhase = 1;
    m_BuffActivate = buffActive;
    m_Ended = false;
    if (m_BuffData) {
        m_ActDuration = GetBuffActTime();
        m_Duration = GetBuffTime();
    }
}

void NBuffInstance::BuffBegin() {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    if (type && IsSpawnBegin() && !m_InitEffect) {
        m_InitEffect = eng::Ref<eng::SceneObject>(SpawnBuffEffect(type->m_BeginBuffPath, nullptr, false));
    }
}

void NBuffInstance::BuffEnd() {
    for (eng::Ref<eng::SceneObject>& effect : m_InitEffectList) {
        if (effect) {
            eng::World::Destroy(effect.Get());
        }
    }
    m_InitEffectList.clear();
    if (m_InitEffect) {
        eng::World::Destroy(m_InitEffect.Get());
        m_InitEffect.Reset();
    }
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    if (type && IsSpawnEnd() && type->m_EndBuffPath >= 1) {
        SpawnBuffEffect(type->m_EndBuffPath, nullptr, true);
    }
}

void NBuffInstance::EndBuff() {
    if (m_Ended) {
        return;
    }
    m_Ended = true;
    BuffEnd();
}

void NBuffInstance::ResetProcTime() {
    m_ProcTime = 0.0f;
    m_ProcTimeSec = 1.0f;
}

std::shared_ptr<const NBuffTypeData> NBuffInstance::BuffTypeData() const {
    return m_BuffData ? m_BuffData->BuffTypeData() : nullptr;
}

bool NBuffInstance::IsStack() const {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    return type && type->m_StackAble;
}

const NSkillData* NBuffInstance::BySkillData() const {
    return m_BySkillInst ? m_BySkillInst->m_SkillData.get() : nullptr;
}

int NBuffInstance::GetBuffTypeIndex() const {
    return m_BuffData ? m_BuffData->GetBuffTypeIndex() : 0;
}

NBuffInstance::Scaling NBuffInstance::GetScaling() const {
    Scaling s;
    if (m_ByItemInst) {
        // The item model keeps no rolled amplification or amplify level yet: only the buff's own points
        // and the enhance level grow it.
        s.randAmp = static_cast<float>(m_ItemAmp) * 0.01f;
        if (m_ItemBuffType == NItemBuffType::Item_Normal) {
            s.enhance = m_ByItemInst->GetItemEnhance();
        }
    }
    if (m_BySkillInst) {
        s.skillLevel = m_BySkillInst->SkillLevel();
    }
    return s;
}

float NBuffInstance::Scaled(RowNumber number) const {
    if (!m_BuffData) {
        return 0.0f;
    }
    const Scaling s = GetScaling();
    return ((*m_BuffData).*number)(s.randAmp, s.enhance, s.amplification, s.skillLevel);
}

float NBuffInstance::GetBuffTime() const {
    return Scaled(&NBuffData::GetBuffTime);
}

float NBuffInstance::GetBuffActTime() const {
    return Scaled(&NBuffData::GetBuffActTime);
}

float NBuffInstance::GetBuffOverlapCount() const {
    return Scaled(&NBuffData::GetBuffOverlapCount);
}

float NBuffInstance::GetBuffValue() const {
    return Scaled(&NBuffData::GetBuffValue);
}

float NBuffInstance::GetBuffPersent() const {
    return Scaled(&NBuffData::GetBuffPersent);
}

namespace {

// The plain stat buffs: each raises its own stat by its value and its percent.
bool IsPlainStat(NBuffType own) {
    using T = NBuffType;
    return OneOf(own,
                 {T::Strength,     T::Agility,       T::Intelligence,     T::Stamina,         T::AD,
                  T::AP,           T::Armor,         T::ArmorDec,         T::ArmorDecPersent, T::ArmorPass,
                  T::Resist,       T::ResistDec,     T::ResistDecPersent, T::ResistPass,      T::Life,
                  T::Mana,         T::Speed,         T::DecCooling,       T::LifeRegen,       T::ManaRegen,
                  T::Resist_Fire,  T::Resist_Wind,   T::Resist_Water,     T::Resist_Earth,    T::Resist_Dark,
                  T::Resist_Light, T::IR_UltimateUp, T::IT_UltiOrder});
}

// The stats a team buff raises by its percent: the formations' front and back lines and the account
// power-up.
bool RaisesByPercent(NBuffType own, NBuffType asked) {
    using T = NBuffType;
    if (OneOf(own,
              {T::Formation_32_Front, T::Formation_23_Front, T::Formation_41_Front, T::Formation_14_Front})) {
        return OneOf(asked, {T::Armor, T::Resist, T::Life});
    }
    if (OneOf(own,
              {T::Formation_32_Back, T::Formation_23_Back, T::Formation_41_Back, T::Formation_14_Back})) {
        return OneOf(asked, {T::AD, T::AP});
    }
    if (own == T::AC_PowerUp) {
        return OneOf(asked, {T::AD, T::AP, T::Armor, T::Resist, T::Life});
    }
    return false;
}

}  // namespace

float NBuffInstance::GetBuffMulRatio(NBuffType buffType) const {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    if (!type) {
        return 1.0f;
    }
    const NBuffType own = type->m_BuffType;
    float ratio = 1.0f;
    if ((own == buffType && IsPlainStat(own)) || RaisesByPercent(own, buffType)) {
        ratio = 1.0f + GetBuffPersent() / 100.0f;
    }
    return std::clamp(ratio, 0.0f, 10.0f);
}

float NBuffInstance::GetBuffValue(NBuffType buffType) const {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    if (!type) {
        return 0.0f;
    }
    using T = NBuffType;
    switch (type->m_BuffType) {
        case T::MobRaidMarker:
            return GetMobRaidMarker(buffType);
        case T::MobBossMarker:
            return GetMobBossMarker(buffType);
        case T::MobMidBossMarker:
            return GetMobMidBossMarker(buffType);
        case T::MobWarriorMarker:
            return GetMobWarriorMarker(buffType);
        case T::MobHunterMarker:
            return GetMobHunterMarker(buffType);
        case T::MobMageMarker:
            return GetMobMageMarker(buffType);
        default:
            break;
    }
    return type->m_BuffType == buffType && IsPlainStat(buffType) ? GetBuffValue() : 0.0f;
}
