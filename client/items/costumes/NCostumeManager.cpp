#include "client/items/costumes/NCostumeManager.h"

#include "client/items/costumes/NSceneCostumeRootGui.h"
#include "client/model/NCardInstance.h"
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
    m_CardInstance.reset();
}

void NCostumeManager::StartSceneDetail() {
    UpdateSceneDetail(NCardTroopInven::FindSelectCardInst());
    if (NSceneCostumeRootGui* root = NSceneCostumeRootGui::sm_Instance.Get()) {
        root->UpdateGui();
    }
}

void NCostumeManager::UpdateSceneDetail(const std::shared_ptr<NCardInstance>& cardInst) {
    if (cardInst) {
        m_CardInstance = std::make_shared<NCardInstance>(*cardInst);
    }
}

void NCostumeManager::PreviewCostume(std::uint32_t costumeIndex) {
    if (m_CardInstance) {
        m_CardInstance->SetCoustumeIndex(costumeIndex);
    }
}
