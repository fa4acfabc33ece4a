#include "client/items/books/NSpecialBooksManager.h"

#include "client/app/NSceneStage.h"

void NSpecialBooksManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NSpecialBooksManager>(this);
}

void NSpecialBooksManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSpecialBooksManager::ChangeToDetail() {
    ChangeSceneNotify(NSceneStage::SceneStage_BooksDetail);
}
