#include "client/lobby/NSceneLobbyRootGui.h"

#include "client/items/NCollectionInven.h"
#include "client/items/NItemInven.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace {

bool CollectionHasReward() {
    NCollectionInven* collection = NCollectionInven::sm_Instance.Get();
    return collection && collection->NewReward;
}

}  // namespace

void NSceneLobbyRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneLobbyRootGui>(this);
}

void NSceneLobbyRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NSceneLobbyRootGui::IsNewMark(NewMarkType type) {
    switch (type) {
        case NewMarkType::ItemCombine:
            return NItemInven::Instance().IsItemCombinePossible();
        case NewMarkType::Collection:
        case NewMarkType::LeftFolder:
            return CollectionHasReward();
        case NewMarkType::Card:
            return NCardTroopInven::TroopDic().IsNewCardInTroopInven();
        case NewMarkType::AccountSkill: {
            const NUserInstance* user = NUserInstance::sm_Instance.Get();
            return user && user->IsActivePossibleASkill(static_cast<int>(user->SkillIndex()) + 1);
        }
        default:
            // The stores behind the other marks are not in the client yet: their marks stay dark.
            return false;
    }
}

void NSceneLobbyRootGui::UpdateNewMarks() {
    if (!m_NewMarks) {
        return;
    }
    const std::size_t count = std::min(m_NewMarks->size(), static_cast<std::size_t>(NewMarkType::Max));
    for (std::size_t i = 0; i < count; ++i) {
        if (eng::SceneObject* mark = (*m_NewMarks)[i].Get()) {
            mark->SetActive(IsNewMark(static_cast<NewMarkType>(i)));
        }
    }
    OnBattleNew();
}

void NSceneLobbyRootGui::OnBattleNew() {
    if (eng::SceneObject* mark = m_objBattleNew.Get()) {
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        mark->SetActive(user && user->ShowRaid());
    }
}

void NSceneLobbyRootGui::UpdateBuff() {
    NNetBuffInven* buffs = NNetBuffInven::sm_Instance.Get();
    for (const BuffInfo& info : m_BuffInfos) {
        if (eng::SceneObject* icon = info.m_Object.Get()) {
            icon->SetActive(buffs && buffs->FindBuff(info.m_BuffType));
        }
    }
}
