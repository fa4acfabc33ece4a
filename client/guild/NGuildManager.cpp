#include "client/guild/NGuildManager.h"

void NGuildManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NGuildManager>(this);
}

void NGuildManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
