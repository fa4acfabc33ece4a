#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Object.h"

#include <optional>

namespace eng {
class SceneObject;
}

// Spawns an effect or a cinematic at the unit while its state plays: entering the state replaces the
// spawned object, leaving it destroys it.
class NMecanimSpawnBehaviour : public eng::ConfiguredBehaviour<NMecanimSpawnBehaviour> {
public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;

    std::optional<NObjectTemplate> m_SpawnPrefab;
    eng::Ref<eng::SceneObject> m_SpawnObj;

private:
    void ClearSpawn();
};
