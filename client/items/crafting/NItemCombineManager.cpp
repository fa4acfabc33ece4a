#include "client/items/crafting/NItemCombineManager.h"

#include "client/app/NSceneStage.h"
#include "client/net/session/NSession.h"

void NItemCombineManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NItemCombineManager>(this);
}

void NItemCombineManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NItemCombineManager::ChangeToItemEnhance() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_ItemEnhance);
    }
    LoadToSceneStage();
}

int NItemCombineManager::CharmCombineIndex(int grade) {
    switch (grade) {
        case 6:
            return COMBINE_CHARM_INDEX_6;
        case 5:
            return COMBINE_CHARM_INDEX_5;
        case 4:
            return COMBINE_CHARM_INDEX_4;
        default:
            return 0;
    }
}
