#include "client/shop/screens/NShopManager.h"

void NShopManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NShopManager>(this);
}

void NShopManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}
