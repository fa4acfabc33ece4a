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

void NBuffInstance::ShowBuff(bool show) {
    auto apply = [show](const eng::Ref<eng::SceneObject>& effect) {
        if (eng::SceneObject* object = effect.Get()) {
            object->SetActive(show);
        }
    };
    apply(m_InitEffect);
    std::for_each(m_InitEffectList.begin(), m_InitEffectList.end(), apply);
}

namespace {

// The holder's objects: the unit whose ability owns the buff.
NPlayer* Holder(const NAbilityBase* ability) {
    return ability ? ability->m_Player.Get() : nullptr;
}

}  // namespace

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
