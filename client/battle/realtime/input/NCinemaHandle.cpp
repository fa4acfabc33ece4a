/*
 * Turns a template or a ready-made copy into a running cinematic on the unit and follows it until
 * it ends. The path overload of PlayCine loads and instantiates, then hands over to the object
 * overload, which binds, configures, starts and lists the cut-scene. m_CineList is the shared
 * state: its front entry answers the queries, Update drops finished entries and OnDestroy ends the
 * rest. Starting, showing or hiding a cinematic also sets the unit's animation speed, so that the
 * two keep step.
 */
#include "client/battle/realtime/input/NCinemaHandle.h"

#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/cinema/CutSceneCharacterGroup.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <string>

eng::SceneObject* NCinemaHandle::PlayCine(std::string_view syncResPath, const eng::Vector3& scale,
                                          float playbackRate, bool useTimeScale, bool spawnRootOut) {
    // The path comes from the skill table: it must stay a key inside the bundles.
    if (!NBundlePath::IsSafe(syncResPath)) {
        eng::Log::Error("NCinemaHandle::PlayCine - refused path " + std::string(syncResPath));
        return nullptr;
    }
    auto res =
        AssetLoader::LoadAsset<NObjectTemplate>(syncResPath, true, GameLoad::CachingType::Mortality_LoadStep);
    // A refused path or a failed load returns before StopCine is reached, so a cinematic that is
    // already running carries on.
    if (!res) {
        eng::Log::Warning("PlayCine:: " + std::string(syncResPath) + " cant loading.");
        return nullptr;
    }
    return PlayCine(res->Instantiate(), scale, playbackRate, useTimeScale, spawnRootOut);
}

eng::SceneObject* NCinemaHandle::PlayCine(eng::SceneObject* cine, const eng::Vector3& scale,
                                          float playbackRate, bool useTimeScale, bool spawnRootOut) {
    // This comes before the null check, so even a call with a null object ends the main cinematic.
    StopCine();
    if (!cine) {
        eng::Log::Warning("PlayCine::syncResObj is null");
        return nullptr;
    }
    NPlayer* unit = Player();
    if (!unit) {
        eng::Log::Warning("PlayCine::not exist nPlyaer");
        // The call has taken over the copy, so without a unit to play on it is destroyed here
        // rather than left behind in the scene.
        eng::World::Destroy(cine);
        return nullptr;
    }
    eng::CutScene* cutScene = cine->GetComponent<eng::CutScene>();
    // Only a child cinematic whose copy has no parent yet is hung on the unit. Its local position
    // and rotation are then reset, so it sits exactly at the unit and moves with it.
    if (cutScene && cutScene->IsChild() && !cine->Parent()) {
        cine->SetParent(&unit->Owner(), false);
        cine->SetLocalPosition(eng::Vector3(0.0f));
        cine->SetLocalRotation(eng::Quaternion::Identity());
        cine->SetLocalScale(scale);
    } else if (cutScene) {
        // A free cinematic lives under the scene's spawn root that its effects use, at the unit's pose.
        const NCineConfig* config = NCineConfig::sm_Instance.Get();
        cine->SetParent(config ? config->GetSpawnRoot(spawnRootOut) : nullptr, false);
        cine->SetPosition(Owner().Position());
        cine->SetRotation(Owner().Rotation());
        cine->SetLocalScale(scale);
    }
    for (eng::CutSceneCharacterGroup* group :
         cutScene ? cutScene->CharacterGroups() : std::vector<eng::CutSceneCharacterGroup*>{}) {
        group->SetActor(&Owner());
    }
    if (!cutScene) {
        return cine;
    }
    // What the cinematic spawns outside its own root goes under the scene's out-of-view root.
    if (const NCineConfig* config = NCineConfig::sm_Instance.Get(); config && !cutScene->OutsideSpawnRoot()) {
        cutScene->SetSpawnRoots(cutScene->InsideSpawnRoot(), config->GetSpawnRoot(true));
    }
    SetUnitAnimationSpeed(playbackRate);
    cutScene->SetPlaybackSpeed(playbackRate);
    // The flag is inverted: useTimeScale true means game time, hence no real-time update.
    cutScene->SetIsRealTimeUpdate(!useTimeScale);
    cutScene->SetSpawnRootOutside(spawnRootOut);
    cutScene->Play();
    // Listed last, so copies that failed a check above never enter the list that the queries and
    // Update read.
    m_CineList.emplace_back(cutScene);
    return cine;
}

// Only the front entry goes. With A and B listed, A is stopped and destroyed and B becomes the
// main cinematic.
void NCinemaHandle::StopCine() {
    if (m_CineList.empty()) {
        return;
    }
    eng::Ref<eng::CutScene> main = m_CineList.front();
    // The entry is erased before Stop and Destroy, so whatever those calls trigger no longer finds
    // it in the list. An entry whose cut-scene is already gone is dropped as well.
    m_CineList.erase(m_CineList.begin());
    if (eng::CutScene* cine = main.Get()) {
        if (cine->State() == eng::CutSceneState::Playing) {
            cine->Stop();
        }
        eng::World::Destroy(&cine->Owner());
    }
}

void NCinemaHandle::Update() {
    std::vector<eng::Ref<eng::CutScene>> finished;
    std::erase_if(m_CineList, [&finished](const eng::Ref<eng::CutScene>& cine) {
        // A looping cinematic is kept even while Inactive, so it takes StopCine or the end of this
        // component to remove it.
        if (cine && cine->State() == eng::CutSceneState::Inactive && !cine->IsLooping()) {
            finished.push_back(cine);
            return true;
        }
        return false;
    });
    // Stopping and destroying wait until erase_if is done, because changing the list while it is
    // being filtered would break the pass.
    for (const eng::Ref<eng::CutScene>& cine : finished) {
        cine->Stop();
        eng::World::Destroy(&cine->Owner());
    }
}

void NCinemaHandle::OnDestroy() {
    for (const eng::Ref<eng::CutScene>& cine : m_CineList) {
        if (!cine) {
            continue;
        }
        if (cine->State() == eng::CutSceneState::Playing) {
            cine->Stop();
        }
        // A child cinematic goes with the unit's object.
        if (!cine->IsChild()) {
            eng::World::Destroy(&cine->Owner());
        }
    }
    m_CineList.clear();
}

bool NCinemaHandle::IsPlayCine() const {
    const eng::CutScene* main = GetMainCutScene();
    return main && main->State() == eng::CutSceneState::Playing;
}

bool NCinemaHandle::IsLoopCine() const {
    const eng::CutScene* main = GetMainCutScene();
    return main && main->IsLooping();
}

bool NCinemaHandle::IsSkippable() const {
    const eng::CutScene* main = GetMainCutScene();
    return main && main->IsSkippable();
}

void NCinemaHandle::ShowCine(bool show) {
    for (const eng::Ref<eng::CutScene>& ref : m_CineList) {
        eng::CutScene* cine = ref.Get();
        if (!cine) {
            continue;
        }
        cine->Owner().SetActive(show);
        if (show) {
            cine->SetPlaybackSpeed(1.0f);
            cine->SetRunningTime(cine->RunningTime());
        } else {
            cine->SetPlaybackSpeed(0.0f);
        }
        // Every pass writes the speed just set, 1 when showing and 0 when hiding. With no live
        // cinematic the loop never gets here, and the unit's animation keeps its speed.
        SetUnitAnimationSpeed(cine->PlaybackSpeed());
    }
}

eng::CutScene* NCinemaHandle::GetMainCutScene() const {
    return m_CineList.empty() ? nullptr : m_CineList.front().Get();
}

float NCinemaHandle::GetPlaybackRate() const {
    const eng::CutScene* main = GetMainCutScene();
    return main ? main->PlaybackSpeed() : 1.0f;
}

// A rate of -0.5 becomes 0, while 1.5 passes through. Only the main cut-scene changes; the unit's
// animation speed is not touched here, unlike in PlayCine and ShowCine.
void NCinemaHandle::SetPlaybackRate(float rate) {
    if (eng::CutScene* main = GetMainCutScene()) {
        main->SetPlaybackSpeed(rate < 0.0f ? 0.0f : rate);
    }
}

void NCinemaHandle::SetRealTimeUpdate(bool realTime) {
    for (const eng::Ref<eng::CutScene>& cine : m_CineList) {
        if (cine) {
            cine->SetIsRealTimeUpdate(realTime);
        }
    }
}

NPlayer* NCinemaHandle::Player() const {
    return m_Player ? m_Player.Get() : Owner().GetComponent<NPlayer>();
}

// Does nothing for a unit without an AI, since the animation speed is set through it.
void NCinemaHandle::SetUnitAnimationSpeed(float speed) const {
    const NPlayer* unit = Player();
    if (NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr) {
        ai->SetAniSacle(speed);
    }
}
