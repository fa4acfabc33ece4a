#include "client/battle/realtime/input/NCineConfig.h"

#include "client/battle/units/NExplosion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

eng::SceneObject* NCineConfig::GetSpawnRoot(bool outSpawn) const {
    eng::SceneObject* root = m_SpawnRoot.Get();
    if (outSpawn || !root || !root->ActiveInHierarchy()) {
        return m_OutSpawnRoot.Get();
    }
    return root;
}

void NCineConfig::ClearExplosion() {
    for (eng::SceneObject* root : {m_SpawnRoot.Get(), m_OutSpawnRoot.Get()}) {
        if (!root) {
            continue;
        }
        for (NExplosion* explosion : root->GetComponentsInChildren<NExplosion>(true)) {
            eng::World::Destroy(&explosion->Owner());
        }
    }
}
