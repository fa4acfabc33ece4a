/*
 * Drives a play clock through playing, paused and stopped, held in two flags. The playback calls
 * go through ForEach, which applies a change to this system alone or to those found by the owner's
 * child search; Update turns frame time into a step for Advance. Advance moves the cycle clock
 * while playing and, once stopped, counts m_Remaining down, which keeps IsAlive true for the last
 * particles.
 */
#include "engine/scene3d/ParticleSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& apply) {
    if (!withChildren) {
        apply(*this);
        return;
    }
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) {
        apply(*system);
    }
}

void ParticleSystem::Awake() {
    if (m_PlayOnAwake) {
        m_Playing = true;
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // Resuming from a pause keeps the clock; any other Play starts the cycle again, even on a
        // system already playing.
        if (!system.m_Paused) {
            system.m_Time = 0.0f;
        }
        system.m_Playing = true;
        system.m_Paused = false;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // A system already stopped keeps its countdown, so a second Stop does not lengthen it.
        if (system.m_Playing || system.m_Paused) {
            system.m_Remaining = system.m_StartLifetime;
        }
        system.m_Playing = false;
        system.m_Paused = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // Only a playing system can be paused; a stopped one goes on counting down.
        if (system.m_Playing) {
            system.m_Playing = false;
            system.m_Paused = true;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // Ends the countdown but not the play state, so a playing or paused system still counts as
    // alive.
    ForEach(withChildren, [](ParticleSystem& system) { system.m_Remaining = 0.0f; });
}

void ParticleSystem::Simulate(float step, bool withChildren, bool restart) {
    ForEach(withChildren, [&](ParticleSystem& system) {
        if (restart) {
            system.m_Time = 0.0f;
            system.m_Remaining = 0.0f;
        }
        // Simulating leaves the system paused where the step ended, as manual stepping expects.
        system.m_Playing = true;
        system.Advance(step);
        if (system.m_Playing) {
            system.m_Playing = false;
            system.m_Paused = true;
        }
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& system) {
        return system.m_Playing || system.m_Paused || system.m_Remaining > 0.0f;
    };
    if (!withChildren) {
        return alive(*this);
    }
    auto systems = Owner().GetComponentsInChildren<ParticleSystem>(true);
    return std::any_of(systems.begin(), systems.end(), [&](ParticleSystem* s) { return alive(*s); });
}

void ParticleSystem::Update() {
    // The playback speed scales the countdown after a stop as well as the cycle clock.
    float step = (m_UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * m_PlaybackSpeed;
    Advance(step);
}

void ParticleSystem::Advance(float step) {
    if (m_Playing) {
        m_Time += step;
        if (m_Time >= m_Duration) {
            // With a duration of 5, a step of 8 from 4 reaches 12 and wraps twice to 2. A zero
            // duration must not loop, since subtracting it would never end.
            if (m_Loop && m_Duration > 0.0f) {
                while (m_Time >= m_Duration) {
                    m_Time -= m_Duration;
                }
            } else {
                m_Time = m_Duration;
                m_Playing = false;
                m_Remaining = m_StartLifetime;
            }
        }
        return;
    }
    if (!m_Paused && m_Remaining > 0.0f) {
        m_Remaining = std::max(0.0f, m_Remaining - step);
    }
}

}  // namespace eng
