/*
 * Moves a playing position over a clip by unscaled frame time and reports starts and stops to the
 * audio backend. Play needs a loaded clip and an active, enabled component. A pause, a natural end
 * and a disable clear the playing flag without a report.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Stopped while the old clip is still set, so the backend is told of the right one.
    if (m_Playing) {
        Stop();
    }
    m_Clip = std::move(clip);
    m_Time = 0.0f;
}

void AudioSource::SetVolume(float volume) { m_Volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetTime(float seconds) {
    float length = m_Clip ? m_Clip->Length() : 0.0f;
    m_Time = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Play() {
    m_Time = 0.0f;
    if (!m_Clip || m_Clip->LoadState() != AudioDataLoadState::Loaded || !IsActiveAndEnabled()) {
        m_Playing = false;
        return;
    }
    m_Playing = true;
    AudioSystem::Backend().OnPlay(*this);
}

void AudioSource::Stop() {
    bool was = m_Playing;
    m_Playing = false;
    m_Time = 0.0f;
    if (was) {
        AudioSystem::Backend().OnStop(*this);
    }
}

void AudioSource::UnPause() {
    if (m_Clip && m_Clip->LoadState() == AudioDataLoadState::Loaded && IsActiveAndEnabled()) {
        m_Playing = true;
    }
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake) {
        Play();
    }
}

void AudioSource::Update() {
    if (!m_Playing || !m_Clip) {
        return;
    }
    float length = m_Clip->Length();
    m_Time += eng::Time::UnscaledDeltaTime() * std::fabs(m_Pitch);
    if (m_Time < length) {
        return;
    }
    // The overshoot is kept: 2.3 seconds into a 2 second loop goes on from 0.3. A zero length
    // would make fmod return NaN, so such a clip ends instead.
    if (m_Loop && length > 0.0f) {
        m_Time = std::fmod(m_Time, length);
    } else {
        m_Time = 0.0f;
        m_Playing = false;
    }
}

void AudioSource::OnDisable() { m_Playing = false; }

}  // namespace eng
