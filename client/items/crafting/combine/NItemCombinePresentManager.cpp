/*
 * Manages the presentation scene's stage and holds the shared instance between Awake and
 * OnDestroy. Start records the stage only when a session exists, then calls a send step that does
 * nothing. The presentation coroutine creates the effect if a path is set and then waits, while
 * leaving goes back to the stage popped from the session.
 */
#include "client/items/crafting/combine/NItemCombinePresentManager.h"

#include "client/base/NSceneStage.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

void NItemCombinePresentManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NItemCombinePresentManager>(this);
}

void NItemCombinePresentManager::Start() {
    NManagerBase::Start();
    if (NSession::Existing()) {
        SetCurrentStage(NSceneStage::SceneStage_ItemCombinePresent);
    }
    SendItemCombine();
}

void NItemCombinePresentManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NItemCombinePresentManager::SendItemCombine() {}

eng::Task NItemCombinePresentManager::ItemCombinePresentCo() {
    if (!m_ItemCombineEffPath.empty()) {
        if (const auto effect = AssetLoader::LoadAsset<NObjectTemplate>(m_ItemCombineEffPath, true,
                                                                         GameLoad::CachingType::Mortality_LoadStep)) {
            effect->Instantiate();
        }
    }
    if (m_PresentWaitTime > 0.0f) {
        co_await eng::Seconds(m_PresentWaitTime);
    }
    // No result dialog: nothing was made.
    co_return;
}

void NItemCombinePresentManager::ChangeToPreSceneStage() {
    // A further call while the screen fades must stop here, or it would pop a second stage from
    // the session.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}
