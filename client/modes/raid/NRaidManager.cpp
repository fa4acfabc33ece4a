#include "client/modes/raid/NRaidManager.h"

void NRaidManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NRaidManager>(this);
}

void NRaidManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
