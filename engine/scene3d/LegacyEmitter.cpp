/*
 * Adds up running time while emitting; frame updates and manual steps share Simulate.
 */
#include "engine/scene3d/LegacyEmitter.h"

#include "engine/core/Time.h"

namespace eng {

void LegacyEmitter::Simulate(float step) {
    if (m_Emit && step > 0.0f) {
        m_Time += step;
    }
}

void LegacyEmitter::Update() {
    Simulate(Time::DeltaTime());
}

}  // namespace eng
