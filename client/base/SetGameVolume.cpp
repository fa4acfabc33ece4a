/*
 * Sets the source's volume from the saved settings every frame, so changes are heard without any
 * notification.
 */
#include "client/base/SetGameVolume.h"

#include "client/base/NConfigManager.h"
#include "engine/audio/AudioSource.h"

eng::AudioSource* SetGameVolume::Source() {
    if (!m_Source) {
        m_Source = GetComponent<eng::AudioSource>();
        if (m_Source) {
            // Must be read before SetVolume first writes to the source; a later reading would be
            // already scaled and shrink the sound again.
            m_OriginVolume = m_Source->Volume();
        }
    }
    return m_Source.Get();
}

void SetGameVolume::SetVolume() {
    eng::AudioSource* source = Source();
    if (!source) {
        return;
    }
    float volume = 0.0f;
    if (m_IsMusic) {
        volume = NConfigManager::MuteMusic() ? 0.0f : NConfigManager::VolumeMusic();
    } else {
        volume = NConfigManager::MuteEffect() ? 0.0f : NConfigManager::VolumeEffect();
    }
    source->SetVolume(volume * m_OriginVolume);
}

void SetGameVolume::Start() {
    SetVolume();
}

void SetGameVolume::Update() {
    SetVolume();
}
