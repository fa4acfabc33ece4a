/*
 * Adds up frame time and destroys the owner once both durations pass.
 */
#include "client/battle/NcAutoDestruct.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void NcAutoDestruct::Update() {
    m_ProcTime += eng::Time::DeltaTime();
    // The defaults give 2.0 + 0.0, so two seconds.
    if (m_ProcTime >= m_fLifeTime + m_fSmoothDestroyTime) {
        eng::World::Destroy(&Owner());
    }
}
