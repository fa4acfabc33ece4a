#include "client/items/screens/NItemTradeManager.h"

void NItemTradeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NItemTradeManager>(this);
}

void NItemTradeManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}
