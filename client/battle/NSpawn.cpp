#include "client/battle/NSpawn.h"

#include "client/battle/NcAutoDestruct.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NSpawn::Start() {
    Spawn();
}

void NSpawn::Spawn() {
    if (!m_SpawnPrefab) {
        return;
    }
    eng::SceneObject* parent = m_ParentName.empty() ? nullptr : eng::World::Get().Find(m_ParentName);
    eng::SceneObject* spawned = m_SpawnPrefab->Instantiate(parent);
    if (!spawned) {
        return;
    }
    spawned->SetLocalPosition(eng::Vector3{0.0f});
    spawned->SetLocalRotation(eng::Quaternion::Identity());
    if (m_Duration > 0.0f) {
        NcAutoDestruct* destruct = spawned->GetComponent<NcAutoDestruct>();
        if (!destruct) {
            destruct = spawned->AddComponent<NcAutoDestruct>();
        }
        destruct->m_fLifeTime = m_Duration;
        destruct->m_fSmoothDestroyTime = m_SmoothDestroyTime;
    }
}
