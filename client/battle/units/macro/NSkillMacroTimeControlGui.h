#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiEventListener.h"
#include "engine/gui/GuiHoldRepeat.h"

// The press-and-hold repeater of the wait-time buttons: held, it steps the time every half second of real
// time, also while the game clock is paused.
class NSkillMacroTimeControlGui : public eng::Component, public eng::GuiEventListener {
    ENG_CLASS(NSkillMacroTimeControlGui, eng::Component)
public:
    static constexpr float kRepeatSeconds = 0.5f;

    bool m_IsUp = false;

    bool Pressed() const { return m_Repeat.Held(); }
    void OnPress(bool isPressed) override { m_Repeat.Press(isPressed); }
    void Update() override;

private:
    eng::GuiHoldRepeat m_Repeat{kRepeatSeconds};
};

ENG_OPERATIONS(NSkillMacroTimeControlGui)
