#include "client/battle/ability/NBuffInstance.h"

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

namespace {

// The holder's objects: the unit whose ability owns the buff.
NPlayer* Holder(const NAbilityBase* ability) {
    return ability ? ability->m_Player.Get() : nullptr;
}

}  // namespace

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

void NBuffInstance::ShowBuff(bool show) {
    auto apply = [show](const eng::Ref<eng::SceneObject>& effect) {
        if (eng::SceneObject* object = effect.Get()) {
            object->SetActive(show);
        }
    };
    apply(m_InitEffect);
    std::for_each(m_InitEffectList.begin(), m_InitEffectList.end(), apply);
}

eng::SceneObject* NBuffInstance::SpawnBuffEffect(int pathKey, eng::SceneObject* attachObj, bool autoDestroy) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (pathKey == 0 || !data) {
        return nullptr;
    }
    const std::string path = data->FindStringDataMap(pathKey);
    return path.empty() ? nullptr : SpawnBuffEffect(std::string_view(path), attachObj, autoDestroy);
}

eng::SceneObject* NBuffInstance::SpawnBuffEffect(std::string_view path, eng::SceneObject* attachObj,
                                                 bool autoDestroy) {
    if (!m_BuffData || path.empty()) {
        return nullptr;
    }
    if (!NBundlePath::IsSafe(path)) {
        eng::Log::Warning("NBuffInstance::SpawnBuffEffect:: unsafe path {}", path);
        return nullptr;
    }
    const std::shared_ptr<const NObjectTemplate> effectTemplate =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    eng::SceneObject* effect = effectTemplate ? effectTemplate->Instantiate() : nullptr;
    if (!effect) {
        return nullptr;
    }
    NAbilityBase* ability = m_Ability.Get();
    if (NPlayer* holder = Holder(ability)) {
        const eng::SceneObject& body = holder->Owner();
        eng::Vector3 scale = body.LocalScale();
        if (holder->XNeg()) {
            scale.x = -scale.x;
        }
        effect->SetLocalScale(scale);
        effect->SetPosition(body.Position());
        effect->SetRotation(body.Rotation());
    }
    std::vector<NAttachParent*> attaches;
    if (auto* own = effect->GetComponent<NAttachParent>()) {
        attaches.push_back(own);
    }
    for (int i = 0; i < effect->ChildCount(); ++i) {
        if (auto* child = effect->GetChild(i)->GetComponent<NAttachParent>()) {
            attaches.push_back(child);
        }
    }
    if (attaches.empty() && attachObj) {
        effect->SetPosition(attachObj->Position());
    }
    // A buff a skill put on its own caster follows the caster; every other follows its target first.
    const bool onCaster = m_BySkillInst && m_BySkillInst->m_SkillData &&
                          m_BySkillInst->m_SkillData->m_SelfBuffDataId == m_BuffData->m_BuffIndex;
    NPlayer* first = onCaster ? m_CastPlayer.Get() : m_TargetPlayer.Get();
    NPlayer* second = onCaster ? m_TargetPlayer.Get() : m_CastPlayer.Get();
    NPlayer* unit = first ? first : second;
    for (NAttachParent* attach : attaches) {
        if (attachObj) {
            attach->SetAttachObj(attachObj);
        } else if (unit) {
            attach->SetAttachObj(&unit->Owner());
        }
    }
    if (autoDestroy) {
        if (auto* destruct = effect->GetComponent<NcAutoDestruct>()) {
            destruct->SetEnabled(true);
        }
    }
    effect->SetActive(!ability || ability->ShowItemEffObj());
    return effect;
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

namespace {

// The stage inputs of the formulas: W the world step (world - 1, within 0 to 10), F the chapter factor and
// D the difficulty; all 0 outside a battle.
struct Stage {
    float W = 0.0f;
    float F = 0.0f;
    float D = 0.0f;
};

Stage CurrentStage() {
    Stage stage;
    if (const NGameManager* manager = NGameManager::sm_GameManager.Get()) {
        stage.W = std::clamp(manager->GetStageWorldByGameMode() - 1.0f, 0.0f, 10.0f);
        stage.F = manager->GetStageFactorByGameMode();
        stage.D = manager->GetStageDifficultByGameMode();
    }
    return stage;
}

}  // namespace

float NBuffInstance::GetMobRaidMarker(NBuffType buffType) {
    const Stage s = CurrentStage();
    switch (buffType) {
        case NBuffType::AD:
        case NBuffType::AP:
            return s.F * (s.D + 1.0f);
        case NBuffType::Armor:
        case NBuffType::Resist:
            return 2.5f * s.F + 2.5f;
        case NBuffType::ArmorPass:
            return 5.0f * s.D + 30.0f;
        case NBuffType::ResistPass:
            return 5.0f * s.D + 7.5f;
        case NBuffType::Life:
            return 2.5f * s.F * s.D;
        case NBuffType::Strong:
            return 50.0f;
        case NBuffType::DecCooling:
            return 5.0f * s.D;
        default:
            return 0.0f;
    }
}

float NBuffInstance::GetMobWarriorMarker(NBuffType buffType) {
    const Stage s = CurrentStage();
    switch (buffType) {
        case NBuffType::Armor:
        case NBuffType::Resist:
            return 50.0f * s.W + s.F + s.D;
        case NBuffType::ArmorPass:
            return 20.0f * s.W;
        case NBuffType::ResistPass:
            return 25.0f * s.W;
        case NBuffType::Life:
            return 1000.0f * s.W + s.F + 2.5f * s.D;
        case NBuffType::Strong:
            return 4.0f * s.W * s.D;
        case NBuffType::DecCooling:
            return 5.0f * s.D;
        default:
            return 0.0f;
    }
}

namespace {

// Hunters and mages differ only in which of AD and AP grows.
float RangedMarker(NBuffType buffType, NBuffType grown) {
    const Stage s = CurrentStage();
    if (buffType == grown) {
        return 100.0f * s.W + s.F + 1.25f * s.D;
    }
    switch (buffType) {
        case NBuffType::Armor:
            return 50.0f * s.W;
        case NBuffType::ArmorPass:
            return 25.0f * s.W;
        case NBuffType::Resist:
            return 150.0f * s.W;
        case NBuffType::ResistPass:
            return 30.0f * s.W;
        case NBuffType::Life:
            return 500.0f * s.W;
        case NBuffType::Strong:
            return 4.0f * s.W * s.D;
        case NBuffType::DecCooling:
            return 5.0f * s.D;
        default:
            return 0.0f;
    }
}

}  // namespace

float NBuffInstance::GetMobHunterMarker(NBuffType buffType) {
    return RangedMarker(buffType, NBuffType::AD);
}

float NBuffInstance::GetMobMageMarker(NBuffType buffType) {
    return RangedMarker(buffType, NBuffType::AP);
}

namespace {

// Bosses and mid-bosses share one shape with their own weights.
struct BossWeights {
    float ad;
    float pass;
    float lifeWorld;
    float lifeFactor;
    float lifeBase;
    float strong;
};

float BossMarker(NBuffType buffType, const BossWeights& w) {
    const Stage s = CurrentStage();
    switch (buffType) {
        case NBuffType::AD:
            return w.ad * s.W + s.F * (s.D + 1.0f);
        case NBuffType::AP:
            return 75.0f * s.W + s.F * (s.D + 1.0f);
        case NBuffType::Armor:
            return 50.0f * s.W + 2.5f * s.F;
        case NBuffType::ArmorPass:
        case NBuffType::ResistPass:
            return w.pass * s.W;
        case NBuffType::Resist:
            return 200.0f * s.W + 2.5f * s.F;
        case NBuffType::Life:
            return w.lifeWorld * s.W + w.lifeFactor * s.F * s.D + w.lifeBase;
        case NBuffType::Strong:
            return 4.0f * s.W * s.D + w.strong;
        case NBuffType::DecCooling:
            return 5.0f * s.D;
        default:
            return 0.0f;
    }
}

}  // namespace

float NBuffInstance::GetMobBossMarker(NBuffType buffType) {
    return BossMarker(buffType, {75.0f, 40.0f, 5000.0f, 10.0f, 200.0f, 25.0f});
}

float NBuffInstance::GetMobMidBossMarker(NBuffType buffType) {
    return BossMarker(buffType, {50.0f, 35.0f, 2000.0f, 7.0f, 50.0f, 15.0f});
}

float NBuffInstance::GetBuffValue() const {
    return Scaled(&NBuffData::GetBuffValue);
}

float NBuffInstance::GetBuffPersent() const {
    return Scaled(&NBuffData::GetBuffPersent);
}

namespace {

bool OneOf(NBuffType type, std::initializer_list<NBuffType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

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

bool NBuffInstance::GetEnableState() const {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    if (!type) {
        return true;
    }
    using T = NBuffType;
    return !OneOf(type->m_BuffType,
                  {T::Stun, T::Airbone, T::AbsTimeStun, T::KnockBack, T::Polymorph, T::SkullFear,
                   T::GlideAttker, T::Anchor, T::WaterJail, T::Taken, T::Sleep, T::IceJail, T::StoneMaker,
                   T::KissOfSnake, T::KnockBackVerticality, T::ForceJail, T::StunPunch, T::Coma});
}

bool NBuffInstance::GetMoveEnableState() const {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    if (!type || m_BuffActivate) {
        return true;
    }
    using T = NBuffType;
    return !OneOf(type->m_BuffType, {T::LightJail,    T::RuneJail,  T::PlantJail,
                                     T::DarkJail,     T::TrapJail,  T::TreeJail,
                                     T::MagicJail,    T::Stun,      T::Airbone,
                                     T::AbsTimeStun,  T::KnockBack, T::GlideAttker,
                                     T::Anchor,       T::WaterJail, T::Taken,
                                     T::Sleep,        T::IceJail,   T::StoneMaker,
                                     T::KissOfSnake,  T::Magnetic,  T::KnockBackVerticality,
                                     T::ForceJail,    T::StunPunch, T::HuntingSpot,
                                     T::EnergyCharge, T::Coma});
}

bool NBuffInstance::GetTargetEnableState() const {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    return !type || !OneOf(type->m_BuffType, {NBuffType::HideCritical, NBuffType::Unbeatable});
}

bool NBuffInstance::GetTeamEnableState() const {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    if (!type) {
        return true;
    }
    using T = NBuffType;
    if (OneOf(type->m_BuffType, {T::Captivation, T::Drunken, T::Neurotoxin, T::Betrayal})) {
        return false;
    }
    return !(m_BuffActivate && OneOf(type->m_BuffType, {T::Deacon, T::IW_MindControl}));
}
