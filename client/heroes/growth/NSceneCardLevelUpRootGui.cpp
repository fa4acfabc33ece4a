#include "client/heroes/growth/NSceneCardLevelUpRootGui.h"

#include "client/data/NConstantsCS.h"
#include "client/model/NCardInstance.h"

void NSceneCardLevelUpRootGui::Awake() {
    NSceneGrowthRootGui::Awake();
    sm_Instance = eng::Ref<NSceneCardLevelUpRootGui>(this);
}

void NSceneCardLevelUpRootGui::OnDestroy() {
    NSceneGrowthRootGui::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneCardLevelUpRootGui::AddMat(const std::shared_ptr<NCardInstance>& hero) {
    ListMat(hero);
    UpdateMatCard();
}

void NSceneCardLevelUpRootGui::RemoveMat(const std::shared_ptr<NCardInstance>& hero) {
    if (hero) {
        UnlistMat(*hero);
    }
    UpdateMatCard();
}

int NSceneCardLevelUpRootGui::MaxMaterialCount() const {
    return NConstantsCS::CardLevelUpDefine::MAX_CARD_METERIAL_CNT;
}
