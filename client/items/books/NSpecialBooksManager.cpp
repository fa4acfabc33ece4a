/*
 * Enters the special book's stage in the session's history and leads out of it again. Start makes
 * the stage current and pushes it. Each way out first stores its target in the session and then
 * calls LoadToSceneStage, which takes no argument, so the target has to be set before it.
 */
#include "client/items/books/NSpecialBooksManager.h"

#include "client/base/NSceneStage.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

void NSpecialBooksManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NSpecialBooksManager>(this);
}

void NSpecialBooksManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(NSceneStage::SceneStage_SpecialBooks);
        session->PushSceneStage(NSceneStage::SceneStage_SpecialBooks);
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->RequestExistedCardList(false);
        user->Account1stDone(NAccount1st::SpecialBook);
    }
}

void NSpecialBooksManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSpecialBooksManager::ChangeToDetail() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_BooksDetail);
    }
    LoadToSceneStage();
}

void NSpecialBooksManager::ChangeToItemCombine() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_ItemCombine);
    }
    LoadToSceneStage();
}

void NSpecialBooksManager::ChangeToPreSceneStage() {
    // This check must come before the pop: a second tap during the fade would otherwise take one
    // more stage off the history.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
        LoadToSceneStage();
    }
}
