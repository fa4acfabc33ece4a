#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiEventListener.h"

// The press-and-hold repeater of the wait-time buttons: held, it steps the time every half second of real
// time, also while the game clock is paused.
class NSkillMacroTimeControlGui : public eng::Component, public eng::GuiEventListener {
    ENG_CLASS(NSkillMacroTimeControlGui, eng::Component)
public:
    static constexpr float kRepeatSeconds = 0.5f;

    bool m_IsUp = false;
    bool m_Press = false;
    float m_ProcTime = 0.0f;

    void OnPress(bool isPressed) override;
    void Update() override;
};

ENG_OPERATIONS(NSkillMacroTimeControlGui)
