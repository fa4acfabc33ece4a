#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class AudioClip;
class GuiLabel;
}  // namespace eng

// Counts a label from the number it shows to a new target, one difference per second of game time, and
// shows the target once the duration has passed. It never runs past the target.
class NNumberToNumber : public eng::Component {
    ENG_CLASS(NNumberToNumber, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_Label;
    std::shared_ptr<eng::AudioClip> m_AudioClip;
    std::int64_t m_Current = 0;
    float m_CountDuration = 0.0f;
    float m_CountWait = 0.0f;
    std::string m_Prefix;
    std::string m_Postfix;
    bool m_Bracket = false;
    bool m_Proc = true;
    float m_ProcTime = 0.0f;
    std::int64_t m_Targer = 0;
    float m_Vel = 0.0f;
    bool m_PlaySound = true;

    std::int64_t Target() const { return m_Targer; }
    // Restarts the count towards the target from the number shown now.
    void SetTarget(std::int64_t target);
    void Stop() { m_Proc = false; }
    void SetText(const std::string& text);

    void Start() override;
    void Update() override;
};

ENG_OPERATIONS(NNumberToNumber, ENG_OP(Stop))
