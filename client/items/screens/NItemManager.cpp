#include "client/items/screens/NItemManager.h"

#include "client/app/NSceneStage.h"
#include "client/model/items/NItemInven.h"

void NItemManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NItemManager>(this);
}

void NItemManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NItemInven::Instance().ClearNewItem();
    NManagerBase::OnDestroy();
}

void NItemManager::ChangeToItemEnhance() {
    ChangeStage(NSceneStage::SceneStage_ItemEnhance);
}

void NItemManager::ChangeToDetail() {
    ChangeStage(NSceneStage::SceneStage_Hero);
}

void NItemManager::ChangeToDevilCrystal() {
    ChangeStage(NSceneStage::SceneStage_DevilCrystal);
}
