/*
 * Adds the frame's delta before comparing, so a lifetime of 0 ends at the first Update.
 */
#include "client/base/NDestory.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

void NDestory::Update() {
    m_ProcTime += m_RealTime ? eng::Time::UnscaledDeltaTime() : eng::Time::DeltaTime();
    if (m_ProcTime >= m_LifeTime) {
        eng::World::Destroy(&Owner());
    }
}
