#include "client/modes/invade/NInvadeManager.h"

void NInvadeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NInvadeManager>(this);
}

void NInvadeManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
