/*
 * Holds the presentation stage for a set time and then tells the scene's root gui to finish. Start
 * launches the wait, and ChangePreStage later returns to the stage popped from the session.
 */
#include "client/items/crafting/NItemEnhancePresentManager.h"

#include "client/items/crafting/NSceneItemEnhancePresentRootGui.h"
#include "client/net/session/NSession.h"

void NItemEnhancePresentManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NItemEnhancePresentManager>(this);
}

void NItemEnhancePresentManager::Start() {
    NManagerBase::Start();
    if (NSession::sm_Session()) {
        SetCurrentStage(NSceneStage::SceneStage_ItemEnhancePresent);
    }
    StartTask(WaitDirection(), "WaitDirection");
}

void NItemEnhancePresentManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

eng::Task NItemEnhancePresentManager::WaitDirection() {
    // A wait of zero or less skips the pause altogether. The root is looked up only afterwards, so
    // one that has gone meanwhile is simply passed over.
    if (m_DirectionWaitTime > 0.0f) {
        co_await eng::Seconds(m_DirectionWaitTime);
    }
    if (NSceneItemEnhancePresentRootGui* root = NSceneItemEnhancePresentRootGui::sm_Instance.Get()) {
        root->EndDirection();
    }
}

void NItemEnhancePresentManager::ChangePreStage() {
    // Tested before the pop, so repeated calls during a fade take no further stage.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}
