#include "client/heroes/NRtHeroManager.h"

void NRtHeroManager::Awake() {
    NHeroManager::Awake();
    sm_RtInstance = eng::Ref<NRtHeroManager>(this);
}

void NRtHeroManager::OnDestroy() {
    NHeroManager::OnDestroy();
    if (sm_RtInstance.Get() == this) {
        sm_RtInstance.Reset();
    }
}
