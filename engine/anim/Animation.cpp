/*
 * Keeps a list of named clip states and moves the enabled ones forward on game time. Play enables
 * one state and switches off the rest, Update advances it and reports clips that ran out, and
 * Sample copies the current times for later lookup.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>

namespace eng {

bool Animation::AddClip(std::string name, float length, bool loop) {
    if (name.empty() || !std::isfinite(length) || length < 0.0f) {
        Log::Error("Animation: clip \"{}\" needs a name and a length of 0 or more", name);
        return false;
    }
    // Replacing a clip builds a fresh State, so its time, speed and enabled flag go back to their
    // defaults and a playing clip stops.
    if (State* existing = GetState(name)) {
        *existing = State{std::move(name), length, loop};
        return true;
    }
    // The first clip added becomes the default unless SetClip named one; the name is copied before
    // it is moved away below.
    if (m_Clip.empty()) {
        m_Clip = name;
    }
    m_States.push_back(State{std::move(name), length, loop});
    return true;
}

void Animation::SetClip(std::string_view name) {
    m_Clip = std::string(name);
}

Animation::State* Animation::GetState(std::string_view name) {
    for (State& state : m_States) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

const Animation::State* Animation::GetState(std::string_view name) const {
    return const_cast<Animation*>(this)->GetState(name);
}

bool Animation::Play(std::string_view name) {
    // An unknown name returns before the loop below, so whatever was playing goes on.
    State* state = GetState(name.empty() ? std::string_view(m_Clip) : name);
    if (!state) {
        Log::Warning("Animation: no clip {}", name.empty() ? m_Clip : std::string(name));
        return false;
    }
    for (State& other : m_States) {
        other.enabled = false;
    }
    state->enabled = true;
    state->time = 0.0f;
    return true;
}

void Animation::Stop() {
    for (State& state : m_States) {
        state.enabled = false;
        state.time = 0.0f;
    }
}

bool Animation::IsPlaying() const {
    for (const State& state : m_States) {
        if (state.enabled) {
            return true;
        }
    }
    return false;
}

// Records the time of every state, enabled or not.
void Animation::Sample() {
    ++m_SampleCount;
    m_Sampled.clear();
    for (const State& state : m_States) {
        m_Sampled.emplace_back(state.name, state.time);
    }
}

float Animation::LastSampledTime(std::string_view name) const {
    for (const auto& [clip, time] : m_Sampled) {
        if (clip == name) {
            return time;
        }
    }
    // Also the answer when nothing has been sampled yet.
    return 0.0f;
}

void Animation::Update() {
    std::vector<std::string> ended;
    for (State& state : m_States) {
        if (!state.enabled) {
            continue;
        }
        state.time += Time::DeltaTime() * state.speed;
        if (state.time >= state.length && !state.loop) {
            state.time = state.length;
            state.enabled = false;
            ended.push_back(state.name);
        } else if (state.loop && state.length > 0.0f) {
            // Carries the overshoot into the next round: length 2 and time 2.2 give 0.2.
            state.time = std::fmod(state.time, state.length);
        }
    }
    if (ended.empty() || onClipEnd.empty()) {
        return;
    }
    // Copies: a listener may change the list or destroy this component.
    const auto listeners = onClipEnd;
    // Runs after the loop over the states, since a listener may change them.
    for (const std::string& clip : ended) {
        for (const auto& listener : listeners) {
            if (listener) {
                listener(clip);
            }
        }
    }
}

}  // namespace eng
