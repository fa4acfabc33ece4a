#include "client/battle/realtime/input/NCinemaHandle.h"

#include "client/battle/realtime/input/NCineConfig.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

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
    if (!res) {
        eng::Log::Warning("NCinemaHandle::PlayCine - no cinematic " + std::string(syncResPath));
        return nullptr;
    }
    return PlayCine(res->Instantiate(), scale, playbackRate, useTimeScale, spawnRootOut);
}

eng::SceneObject* NCinemaHandle::PlayCine(eng::SceneObject* cine, const eng::Vector3& scale,
                                          float playbackRate, bool useTimeScale, bool spawnRootOut) {
    if (!cine) {
        return nullptr;
    }
    const NCineConfig* config = NCineConfig::sm_Instance.Get();
    eng::SceneObject* root = nullptr;
    if (config) {
        root = spawnRootOut ? config->m_OutSpawnRoot.Get() : config->m_SpawnRoot.Get();
    }
    cine->SetParent(root, false);
    cine->SetPosition(Owner().Position());
    cine->SetRotation(Owner().Rotation());
    cine->SetLocalScale(scale);
    eng::CutScene* cutScene = cine->GetComponent<eng::CutScene>();
    if (!cutScene) {
        eng::World::Destroy(cine);
        return nullptr;
    }
    cutScene->SetPlaybackSpeed(playbackRate);
    cutScene->SetIsRealTimeUpdate(!useTimeScale);
    cutScene->Play();
    m_CineList.emplace_back(cutScene);
    return cine;
}

bool NCinemaHandle::IsLoopCine() const {
    return !m_CineList.empty() && m_CineList.front() && m_CineList.front()->IsLooping();
}

bool NCinemaHandle::IsPlayingCine() const {
    return std::any_of(m_CineList.begin(), m_CineList.end(), [](const eng::Ref<eng::CutScene>& cine) {
        return cine && cine->State() == eng::CutSceneState::Playing;
    });
}

void NCinemaHandle::ShowCine(bool show) {
    for (const eng::Ref<eng::CutScene>& cine : m_CineList) {
        if (cine) {
            cine->Owner().SetActive(show);
        }
    }
}

void NCinemaHandle::StopCine() {
    for (const eng::Ref<eng::CutScene>& cine : m_CineList) {
        if (cine) {
            cine->Stop();
            eng::World::Destroy(&cine->Owner());
        }
    }
    m_CineList.clear();
}

eng::CutScene* NCinemaHandle::GetMainCutScene() const {
    for (const eng::Ref<eng::CutScene>& cine : m_CineList) {
        if (cine && cine->State() == eng::CutSceneState::Playing) {
            return cine.Get();
        }
    }
    return nullptr;
}

float NCinemaHandle::GetPlaybackRate() const {
    const eng::CutScene* main = GetMainCutScene();
    return main ? main->PlaybackSpeed() : 1.0f;
}

void NCinemaHandle::SetPlaybackRate(float rate) {
    if (eng::CutScene* main = GetMainCutScene()) {
        main->SetPlaybackSpeed(std::max(rate, 0.0f));
    }
}

void NCinemaHandle::SetRealTimeUpdate(bool realTime) {
    for (const eng::Ref<eng::CutScene>& cine : m_CineList) {
        if (cine) {
            cine->SetIsRealTimeUpdate(realTime);
        }
    }
}
