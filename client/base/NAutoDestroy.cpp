/*
 * Adds up frame time from Start and destroys the owner at m_LifeTime, which is then zeroed so that
 * later updates return at once.
 */
#include "client/base/NAutoDestroy.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

void NAutoDestroy::Start() {
    m_ProcTime = 0.0f;
}

void NAutoDestroy::Update() {
    if (m_LifeTime <= 0.0f) {
        return;
    }
    m_ProcTime += eng::Time::DeltaTime();
    if (m_ProcTime >= m_LifeTime) {
        eng::World::Destroy(&Owner());
        m_LifeTime = 0.0f;
    }
}
