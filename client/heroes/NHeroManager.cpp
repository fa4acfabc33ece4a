#include "client/heroes/NHeroManager.h"

void NHeroManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroManager>(this);
}

void NHeroManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroManager::SetSpawnDeckList(NTroopsNo /*troopsNo*/, std::uint8_t /*deck_slot_pos*/) {}
