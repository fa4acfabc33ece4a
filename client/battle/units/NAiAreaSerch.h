#pragma once

#include "engine/core/Component.h"
#include "engine/physics/TriggerListener.h"

namespace eng {
class SphereCollider;
}  // namespace eng
class NPlayer;

// The unit's pulsing search sphere: it grows from nothing to the unit's search range over each pulse and
// tells the unit's AI of every unit that enters it. The unit template sets the unit, sphere and pulse.
class NAiAreaSerch : public eng::Component, public eng::TriggerListener {
    ENG_CLASS(NAiAreaSerch, eng::Component)
public:
    eng::Ref<NPlayer> m_Player;
    eng::Ref<eng::SphereCollider> m_SphereCollider;
    // Seconds of one pulse.
    float m_Duration = 0.0f;
    // Time into the pulse.
    float m_ProcTime = 0.0f;

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
};

ENG_OPERATIONS(NAiAreaSerch)
