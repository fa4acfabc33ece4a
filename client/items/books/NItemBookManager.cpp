/*
 * Marks the item book as the session's current stage on entry, pushing it on the stage stack, and
 * on leaving takes the next stage from that stack before loading it.
 */
#include "client/items/books/NItemBookManager.h"

#include "client/base/NSceneStage.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

void NItemBookManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NItemBookManager>(this);
}

void NItemBookManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(NSceneStage::SceneStage_ItemBook);
        session->PushSceneStage(NSceneStage::SceneStage_ItemBook);
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->Account1stDone(NAccount1st::ItemBook);
    }
}

void NItemBookManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NItemBookManager::ChangeToPreStage() {
    // A second press during the fade is ignored, so one exit pops the stack only once.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}
