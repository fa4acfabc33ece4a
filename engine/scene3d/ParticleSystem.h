#pragma once

#include "engine/core/Component.h"

namespace eng {

// A particle system's play state and clock; no particles are simulated. It is alive while it plays, or
// while particles emitted before a stop would still be showing (for one start lifetime).
class ParticleSystem : public Component {
    ENG_CLASS(ParticleSystem, Component)
public:
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float StartLifetime() const { return m_StartLifetime; }
    void SetStartLifetime(float seconds) { m_StartLifetime = seconds; }
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    float PlaybackSpeed() const { return m_PlaybackSpeed; }
    void SetPlaybackSpeed(float speed) { m_PlaybackSpeed = speed; }
    // Advance on real time instead of scaled time.
    bool UseUnscaledTime() const { return m_UnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { m_UnscaledTime = unscaled; }
    // Particles emitted per second; 0 lets the effect die out while its particles finish.
    float EmissionRate() const { return m_EmissionRate; }
    void SetEmissionRate(float rate) { m_EmissionRate = rate; }

    // Child systems are included by default, as the Parts expect.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by a time step (the manual stepping of a paused screen); restart rewinds first.
    void Simulate(float step, bool withChildren = true, bool restart = true);
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return m_Playing; }
    bool IsPaused() const { return m_Paused; }
    bool IsStopped() const { return !m_Playing && !m_Paused; }
    // Seconds into the current cycle.
    float Time() const { return m_Time; }

    void Awake() override;
    void Update() override;
    // Named-operation forms for animation signals.
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }

private:
    template <class F>
    void ForEach(bool withChildren, F&& apply);
    void Advance(float step);

    float m_Duration = 5.0f;
    float m_EmissionRate = 10.0f;
    bool m_Loop = true;
    float m_StartLifetime = 1.0f;
    bool m_PlayOnAwake = true;
    float m_PlaybackSpeed = 1.0f;
    bool m_UnscaledTime = false;
    bool m_Playing = false;
    bool m_Paused = false;
    float m_Time = 0.0f;
    // Time left for the particles of a finished or stopped emission.
    float m_Remaining = 0.0f;
};

ENG_OPERATIONS(ParticleSystem, ENG_OP_NAMED("Play", PlayAll), ENG_OP_NAMED("Stop", StopAll))

}  // namespace eng
