/*
 * Chooses the parent object for spawned effects and removes explosions from under both roots. The
 * roots are references that may be empty, so GetSpawnRoot can return null and callers must allow
 * for it.
 */
#include "client/battle/realtime/input/NCineConfig.h"

#include "client/battle/units/NExplosion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <vector>

eng::SceneObject* NCineConfig::GetSpawnRoot(bool outSpawn) const {
    eng::SceneObject* root = m_SpawnRoot.Get();
    if (outSpawn || !root || !root->ActiveInHierarchy()) {
        return m_OutSpawnRoot.Get();
    }
    return root;
}

void NCineConfig::ClearExplosion() {
    // Collected first: destroying while walking the children would skip some.
    std::vector<eng::SceneObject*> explosions;
    // A missing root is skipped by the loop condition, so the other one is still cleared.
    for (const eng::SceneObject* root : {m_SpawnRoot.Get(), m_OutSpawnRoot.Get()}) {
        for (int i = 0; root && i < root->ChildCount(); ++i) {
            eng::SceneObject* child = root->GetChild(i);
            if (child && child->GetComponent<NExplosion>()) {
                explosions.push_back(child);
            }
        }
    }
    for (eng::SceneObject* explosion : explosions) {
        eng::World::Destroy(explosion);
    }
}
