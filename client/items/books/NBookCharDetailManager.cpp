#include "client/items/books/NBookCharDetailManager.h"

#include "client/battle/units/NPlayer.h"

void NBookCharDetailManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NBookCharDetailManager>(this);
}

void NBookCharDetailManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
