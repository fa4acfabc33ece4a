/*
 * Plays the selected hero's showcase video and leads back to the screen it was opened from. Start
 * records the stage in the session, stops the music, instantiates the hero's template and hands
 * its video player to the scene's camera. ChangeToPreSceneStage undoes the stage entry and loads
 * the stage beneath it. RegisterScenes has to run before either scene is opened, since it supplies
 * their builders and templates.
 */
#include "client/tutorial/showcase/NShowcaseManager.h"

#include "client/app/NAudioManager.h"
#include "client/base/NClientPaths.h"
#include "client/base/NVideo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/showcase/NSceneShowcaseRootGui.h"
#include "client/tutorial/showcase/NShowcaseLoading.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/video/VideoPlayer.h"

void NShowcaseManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NShowcaseManager>(this);
}

void NShowcaseManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Found in two steps: the session's selected card gives the row, and the row's showcase id gives
// the path in the string table. NShowcaseLoading calls this too, so the preloaded template and the
// played one agree as long as the selection stays the same.
std::string NShowcaseManager::ShowcasePath() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NSession* session = NSession::Existing();
    if (!data || !session) {
        return {};
    }
    const NCardData* row = data->FindCardData(session->m_SelectCardDataIndex).get();
    // An id of 0 or below means the hero has no showcase and returns quietly; only a positive id
    // without a usable path is logged.
    if (!row || row->m_ShowcaseId <= 0) {
        return {};
    }
    // The string table is downloaded: its path must stay a key inside the bundles.
    std::string path = data->FindStringDataMap(row->m_ShowcaseId);
    if (path.empty() || !NBundlePath::IsSafe(path)) {
        eng::Log::Warning("NShowcaseManager - no showcase template for id " +
                          std::to_string(row->m_ShowcaseId));
        return {};
    }
    return path;
}

void NShowcaseManager::Start() {
    if (NSession* session = NSession::Existing()) {
        // Copied first, because the next line replaces the current stage.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Showcase);
        // Matched by the PopSceneStage in ChangeToPreSceneStage; without this entry, going back
        // would remove another screen's.
        session->PushSceneStage(NSceneStage::SceneStage_Showcase);
    }
    NManagerBase::Start();
    if (NAudioManager* audio = NAudioManager::sm_Instance.Get()) {
        audio->StopMusic(0, true);
    }
    if (const std::string path = ShowcasePath(); !path.empty()) {
        auto res =
            AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
        if (eng::SceneObject* showcase = res ? res->Instantiate(nullptr) : nullptr) {
            // A player found in the template replaces the scene's own; otherwise m_VideoPlayer
            // keeps what it had.
            if (eng::VideoPlayer* player = showcase->GetComponentInChildren<eng::VideoPlayer>(true)) {
                m_VideoPlayer = eng::Ref<eng::VideoPlayer>(player);
            }
        }
    }
    eng::VideoPlayer* player = m_VideoPlayer.Get();
    // With no player from either source the screen stays without a video, and the back button
    // still works.
    if (!player) {
        return;
    }
    NVideo::PlayOnCamera(*player, m_VideoCam.Get());
}

void NShowcaseManager::ChangeToPreSceneStage() {
    // Tested before the pop: each accepted press removes one stage, so a second press during the
    // fade would go back too far.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        const NSceneStage target = session->PopSceneStage();
        session->SetToSceneStage(target);
        // The hero screen opens the hero's detail again; the book shows its own.
        if (target != NSceneStage::SceneStage_BooksDetail) {
            session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
        }
    }
    LoadToSceneStage();
}

void NShowcaseManager::RegisterScenes() {
    NSceneShowcaseRootGui::RegisterTemplate();
    NSceneShowcaseLoadingRootGui::RegisterTemplate();
    NObjectTemplate::Register(kSampleShowcasePath, "", [](eng::SceneObject& root) {
        auto* player = root.AddComponent<eng::VideoPlayer>();
        player->SetClip(eng::VideoClip{"showcase_h1001", 8.0f});
    });
    // The loading screen is not instantiated here; the loader receives its template path in
    // m_MainGuiPath.
    eng::SceneManager::Register(kLoadingScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* loading = eng::SceneObject::Create("NShowcaseLoading")->AddComponent<NShowcaseLoading>();
        loading->m_SessionPath = NClientPaths::kSessionPath;
        loading->m_MainGuiPath = NSceneShowcaseLoadingRootGui::kPrefabPath;
    });
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        eng::SceneObject* uiRoot = NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        eng::SceneObject* videoCamera = eng::SceneObject::Create("Video Camera");
        videoCamera->AddComponent<eng::Camera>();
        auto* manager = eng::SceneObject::Create("NShowcaseManager")->AddComponent<NShowcaseManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        // Start passes this camera to the video player, so it must be set before Start runs.
        manager->m_VideoCam = eng::Ref<eng::SceneObject>(videoCamera);
        if (auto root = NObjectTemplate::Find(NSceneShowcaseRootGui::kPrefabPath)) {
            root->Instantiate(uiRoot->FindChild("UI Camera"));
        }
    });
}
