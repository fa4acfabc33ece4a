/*
 * Ties a spawned object to one animator state. Entry destroys the previous object, makes a new one
 * from the prefab and places it by the unit, which is the parent of the animator's object. An
 * object with a cut scene is bound to the unit and played, while a plain effect is only placed.
 * m_SpawnObj links entry and exit, since ClearSpawn finds the object through it.
 */
#include "client/battle/units/mecanim/NMecanimSpawnBehaviour.h"

#include "client/battle/realtime/input/NCineConfig.h"
#include "engine/anim/Animator.h"
#include "engine/cinema/CutScene.h"
#include "engine/cinema/CutSceneCharacterGroup.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

// Effects live under the cinematic spawn root, or the outside one while it is switched off.
eng::SceneObject* EffectRoot() {
    const NCineConfig* config = NCineConfig::sm_Instance.Get();
    if (!config) {
        return nullptr;
    }
    eng::SceneObject* root = config->m_SpawnRoot.Get();
    return root && root->ActiveInHierarchy() ? root : config->m_OutSpawnRoot.Get();
}

}  // namespace

void NMecanimSpawnBehaviour::ClearSpawn() {
    if (eng::SceneObject* spawned = m_SpawnObj.Get()) {
        eng::World::Destroy(spawned);
    }
    m_SpawnObj.Reset();
}

void NMecanimSpawnBehaviour::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& /*state*/,
                                          int /*layer*/) {
    if (eng::Application::IsQuitting()) {
        return;
    }
    // An entry may follow another without an exit between; the old object would lose its only
    // reference here if it were not destroyed first.
    ClearSpawn();
    eng::SceneObject* root = EffectRoot();
    eng::SceneObject* unit = animator.Owner().Parent();
    if (m_SpawnPrefab) {
        m_SpawnObj = m_SpawnPrefab->Instantiate();
    }
    eng::SceneObject* spawned = m_SpawnObj.Get();
    // Without a root or a unit the object is left unplaced, but m_SpawnObj still holds it for the
    // next ClearSpawn.
    if (!spawned || !root || !unit) {
        return;
    }
    if (eng::CutScene* cutScene = spawned->GetComponent<eng::CutScene>()) {
        // A child cut scene goes under the unit only if it has no parent yet; otherwise the effect
        // root takes it.
        spawned->SetParent(cutScene->IsChild() && !spawned->Parent() ? unit : root, false);
        spawned->SetLocalPosition({0.0f, 0.0f, 0.0f});
        spawned->SetLocalRotation(eng::Quaternion::Identity());
        spawned->SetLocalScale(unit->LocalScale());
        for (eng::CutSceneCharacterGroup* group : cutScene->CharacterGroups()) {
            group->SetActor(unit);
        }
        cutScene->Play();
        return;
    }
    spawned->SetParent(root, false);
    spawned->SetPosition(unit->Position());
    spawned->SetRotation(unit->Rotation());
    spawned->SetLocalScale(unit->LocalScale());
}

void NMecanimSpawnBehaviour::OnStateExit(eng::Animator& /*animator*/, const eng::AnimatorStateInfo& /*state*/,
                                         int /*layer*/) {
    ClearSpawn();
}
