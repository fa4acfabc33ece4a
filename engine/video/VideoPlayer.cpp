#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    auto it = std::find(m_MutedTracks.begin(), m_MutedTracks.end(), track);
    if (mute && it == m_MutedTracks.end()) {
        m_MutedTracks.push_back(track);
    } else if (!mute && it != m_MutedTracks.end()) {
        m_MutedTracks.erase(it);
    }
}

bool VideoPlayer::GetDirectAudioMute(int track) const {
    return std::find(m_MutedTracks.begin(), m_MutedTracks.end(), track) != m_MutedTracks.end();
}

void VideoPlayer::Play() {
    if (m_State == State::Paused) {
        m_State = State::Playing;
        return;
    }
    if (m_State == State::Stopped) {
        m_Time = 0.0;
        m_State = State::Preparing;
    }
}

void VideoPlayer::Stop() {
    m_State = State::Stopped;
    m_Time = 0.0;
}

int VideoPlayer::AddLoopPointReachedListener(std::function<void(VideoPlayer&)> listener) {
    int id = m_NextListener++;
    m_Listeners.emplace_back(id, std::move(listener));
    return id;
}

void VideoPlayer::RemoveLoopPointReachedListener(int id) {
    std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
}

void VideoPlayer::OnEnable() {
    if (m_PlayOnAwake) {
        Play();
    }
}

void VideoPlayer::Update() {
    if (m_State == State::Preparing) {
        m_State = State::Playing;  // prepared: the picture starts from this frame
        return;
    }
    if (m_State != State::Playing) {
        return;
    }
    m_Time += eng::Time::UnscaledDeltaTime();
    if (m_Time + 1e-9 < m_Clip.length) {
        return;
    }
    if (m_Loop && m_Clip.length > 0.0f) {
        m_Time -= m_Clip.length;
    } else {
        m_State = State::Stopped;
        m_Time = 0.0;
    }
    Ref<Component> alive(this);
    auto listeners = m_Listeners;
    for (auto& [id, listener] : listeners) {
        if (!alive) {
            return;
        }
        listener(*this);
    }
}

void VideoPlayer::OnDisable() {
    if (m_State != State::Stopped) {
        Stop();
    }
}

}  // namespace eng
