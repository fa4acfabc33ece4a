#include "client/items/costumes/NCostumeManager.h"

#include "client/items/costumes/NSceneCostumeRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"

void NCostumeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NCostumeManager>(this);
}

void NCostumeManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NCostumeManager::StartSceneDetail() {
    m_ShownCard = NCardTroopInven::FindSelectCardInst();
    if (NSceneCostumeRootGui* root = NSceneCostumeRootGui::sm_Instance.Get()) {
        root->UpdateGui();
    }
}
