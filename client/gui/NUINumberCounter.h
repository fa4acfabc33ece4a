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

// Counts a label up from 0 to a number over a duration after a wait, on game time, with a sound the first
// time it shows a value. With a duration of 0 the number is shown once, when the widget starts.
class NUINumberCounter : public eng::Component {
    ENG_CLASS(NUINumberCounter, eng::Component)
public:
    std::int64_t m_Number = 0;
    bool m_Bracket = false;
    float m_CountDuration = 0.0f;
    float m_CountWait = 0.0f;
    std::string m_Prefix;
    std::string m_Postfix;
    std::shared_ptr<eng::AudioClip> m_AudioClip;
    float m_ProcTime = 0.0f;
    eng::Ref<eng::GuiLabel> m_Label;
    bool m_Proc = true;
    bool m_PlaySound = true;

    std::int64_t Number() const { return m_Number; }
    // Restarts the count from 0 after the wait.
    void SetNumber(std::int64_t number);
    void Stop() { m_Proc = false; }
    void SetText(const std::string& text);
    eng::GuiLabel* Label();

    void Start() override;
    void Update() override;

    // The text of a value while counting: the prefix and the number, not the postfix.
    static std::string CountingText(std::int64_t number, const std::string& prefix, bool bracket);
    // The text of a value shown once: the number and the postfix, not the prefix.
    static std::string FixedText(std::int64_t number, const std::string& postfix, bool bracket);
    // Plays the start sound once per component life (clears the flag).
    static void PlayStartSound(eng::Component& widget, const std::shared_ptr<eng::AudioClip>& clip,
                               bool& playSound);
};

ENG_OPERATIONS(NUINumberCounter, ENG_OP(Stop))
