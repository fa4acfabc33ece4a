#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A legacy animation: named clips as data, a default clip, each clip's playing state, and sampling by
// hand (the zero-time updater sets a normalised time and samples). Playing states advance on game time.
class Animation : public Component {
public:
    struct State {
        std::string name;
        float length = 0.0f;
        bool loop = false;
        float time = 0.0f;
        float speed = 1.0f;
        bool enabled = false;

        float NormalizedTime() const { return length > 0.0f ? time / length : 0.0f; }
        void SetNormalizedTime(float normalized) { time = normalized * length; }
    };

    // A clip with a negative or non-numeric length is refused (false); a repeated name replaces the clip.
    bool AddClip(std::string name, float length, bool loop = false);
    // The default clip's name; empty without one.
    const std::string& Clip() const { return m_Clip; }
    void SetClip(std::string_view name);
    // Null for an unknown name.
    State* GetState(std::string_view name);
    const State* GetState(std::string_view name) const;
    int ClipCount() const { return static_cast<int>(m_States.size()); }

    // Plays the named clip (the default one when empty) from its start; false when there is no such clip.
    bool Play(std::string_view name = {});
    void Stop();
    bool IsPlaying() const;
    // Applies the enabled states at their current times; the times last applied are kept for inspection.
    void Sample();
    int SampleCount() const { return m_SampleCount; }
    float LastSampledTime(std::string_view name) const;

    void Update() override;

    // Called with the clip's name when a clip that does not loop plays to its end (not when it is stopped),
    // after the frame's states have advanced; a listener may stop, play or destroy the animation.
    std::vector<std::function<void(const std::string& clip)>> onClipEnd;

private:
    std::vector<State> m_States;
    std::vector<std::pair<std::string, float>> m_Sampled;
    std::string m_Clip;
    int m_SampleCount = 0;
};

}  // namespace eng
