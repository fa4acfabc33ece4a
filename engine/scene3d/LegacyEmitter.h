#pragma once

#include "engine/core/Component.h"

namespace eng {

// A legacy particle emitter: emits while on, on the game clock, and can be stepped by hand (an effect kept on
// real time while the game runs slowed). No particles are simulated; the emitter keeps its running time.
class LegacyEmitter : public Component {
    ENG_CLASS(LegacyEmitter, Component)
public:
    bool Emit() const { return m_Emit; }
    void SetEmit(bool emit) { m_Emit = emit; }
    // Seconds the emitter has run, by the game clock and by hand.
    float Time() const { return m_Time; }

    // Advances by a time step; nothing while it does not emit.
    void Simulate(float step);
    void Update() override;

private:
    bool m_Emit = true;
    float m_Time = 0.0f;
};

ENG_OPERATIONS(LegacyEmitter)

}  // namespace eng
