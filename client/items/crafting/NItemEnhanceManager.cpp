#include "client/items/crafting/NItemEnhanceManager.h"

#include "client/items/crafting/NSceneItemEnhanceRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

void NItemEnhanceManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NItemEnhanceManager>(this);
}

void NItemEnhanceManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NItemEnhanceManager::SendItemEnhance() {
    const NSceneItemEnhanceRootGui* screen = NSceneItemEnhanceRootGui::sm_Instance.Get();
    NSession* session = NSession::Existing();
    if (!screen || screen->m_EnhanceProcess || !session) {
        return;
    }
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, screen->GetNeedGold(), 1)) {
        return;
    }
    session->StartTask(session->Process_ItemEnhancePoint());
}
