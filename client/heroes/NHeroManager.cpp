#include "client/heroes/NHeroManager.h"

#include "engine/core/Time.h"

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

void NHeroManager::SetEmotionSignal() {
    m_EmotionSignal = true;
    m_EmotionSignalFrame = eng::Time::FrameCount();
}

void NHeroManager::Update() {
    NManagerBase::Update();
    if (m_EmotionSignal && eng::Time::FrameCount() > m_EmotionSignalFrame) {
        // The troop's ability panel refreshes here once the hero screen has one.
        m_EmotionSignal = false;
    }
}
