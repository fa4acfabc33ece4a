#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>

namespace eng {

// A playing position over a clip. Sound runs on real time, so a paused game does not hold it.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    // 0 is the highest priority, 256 the lowest.
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority < 0 ? 0 : (priority > 256 ? 256 : priority); }
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }

    // Seconds into the clip.
    float Time() const { return m_Time; }
    void SetTime(float seconds);
    bool IsPlaying() const { return m_Playing; }

    // From the start; a clip whose data is not loaded plays nothing.
    void Play();
    void Stop();
    void Pause() { m_Playing = false; }
    void UnPause();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    bool m_Mute = false;
    int m_Priority = 128;
    bool m_PlayOnAwake = false;
    float m_Time = 0.0f;
    bool m_Playing = false;
};

}  // namespace eng
