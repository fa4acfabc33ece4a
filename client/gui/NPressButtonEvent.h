#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiCallback.h"

#include <cstdint>

// Turns a held button into repeated calls (Time) or into one long-press call distinct from a short press
// (OAP), on game time.
class NPressButtonEvent : public eng::Component {
    ENG_CLASS(NPressButtonEvent, eng::Component)
public:
    enum class EventCall : std::int32_t { Time = 0, OAP = 1 };

    EventCall m_EventCall = EventCall::Time;
    float m_PressStartDelay = 0.5f;
    float m_PressEventTime = 0.1f;
    float m_DelayAcc = 0.0f;
    float m_EventAcc = 0.0f;
    eng::GuiCallback m_Event;
    eng::GuiCallback Event_Release;
    bool m_Press = false;
    bool m_Call = false;

    // Bound to the button's press.
    void SetPressEvent();
    // Bound to the button's release: an early release of a long-press button runs its release callback.
    void ResetPressEvent();

    void Update() override;
};

ENG_OPERATIONS(NPressButtonEvent, ENG_OP(SetPressEvent), ENG_OP(ResetPressEvent))
