#include "client/guild/war/NGuildDeckManager.h"

void NGuildDeckManager::Awake() {
    NRtHeroManager::Awake();
    sm_Instance = eng::Ref<NGuildDeckManager>(this);
}

void NGuildDeckManager::OnDestroy() {
    NRtHeroManager::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
