#include "client/items/books/NGameBooksManager.h"

#include "client/app/NSceneStage.h"

void NGameBooksManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NGameBooksManager>(this);
}

void NGameBooksManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGameBooksManager::ChangeToDetail() {
    ChangeSceneNotify(NSceneStage::SceneStage_BooksDetail);
}
