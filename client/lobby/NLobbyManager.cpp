#include "client/lobby/NLobbyManager.h"

void NLobbyManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NLobbyManager>(this);
}

void NLobbyManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}
