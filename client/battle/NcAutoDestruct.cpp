#include "client/battle/NcAutoDestruct.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

void NcAutoDestruct::Update() {
    if (m_fLifeTime <= 0.0f) {
        return;
    }
    m_ProcTime += eng::Time::DeltaTime();
    if (m_ProcTime >= m_fLifeTime + std::max(0.0f, m_fSmoothDestroyTime)) {
        eng::World::Destroy(&Owner());
        m_fLifeTime = 0.0f;
    }
}
