/*
 * Runs the loading step before the showcase: it marks the session as loading, queues the selected
 * hero's template, starts the download, then prepares the showcase scene once the bundles are in.
 * The session carries the stage from step to step, and NShowcaseManager::ShowcasePath decides what
 * is preloaded.
 */
#include "client/tutorial/showcase/NShowcaseLoading.h"

#include "client/gui/NScreenFadeGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/tutorial/showcase/NShowcaseManager.h"

void NShowcaseLoading::Awake() {
    NLoadingBase::Awake();
    sm_Instance = eng::Ref<NShowcaseLoading>(this);
}

void NShowcaseLoading::Start() {
    NLoadingBase::Start();
    if (NSession* session = NSession::Existing()) {
        session->SetCurrentStage(NSceneStage::SceneStage_ShowcaseLoading);
    }
    NScreenFadeGui::StartScreenFadeGuiIn();
}

void NShowcaseLoading::OnDestroy() {
    NLoadingBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NShowcaseLoading::SetCurrentStage(NSceneStage /*curStage*/) {
    if (NSession* session = NSession::Existing()) {
        // The old current stage must be copied before the next line overwrites it; in the reverse
        // order both would read ShowcaseLoading.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_ShowcaseLoading);
    }
}

void NShowcaseLoading::RegistLoad() {
    // The common registration's lists, but the hero models of the screen below stay.
    AssetLoader::SetCurrentStep(GameLoad::LoadAndDownloadStep::RegistLoad);
    // The lists are emptied before the template is added below, otherwise that entry would be
    // cleared with the rest.
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        loader->Create_WWW_DownLoadList();
        loader->PoolingList().clear();
        loader->PreloadObject().clear();
    }
    // A hero without a showcase adds nothing, but the download still starts so that loading can go
    // on.
    if (const std::string path = NShowcaseManager::ShowcasePath(); !path.empty()) {
        AddPreload(path, false, true, GameLoad::CachingType::Mortality_LoadStep,
                   GameLoad::LoadingType::Block);
    }
    StartDownloadAndLoad();
}

void NShowcaseLoading::OnNotify_OnDownLoadBundle() {
    if (NSession* session = NSession::Existing()) {
        // The target is set before the pre-load begins, and the same stage is passed to
        // OnPre_Load.
        session->SetToSceneStage(NSceneStage::SceneStage_Showcase);
        session->SetToSubSceneStage(NSceneStage::SceneStage_Showcase);
    }
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        loader->StartTask(loader->OnPre_Load(NSceneStage::SceneStage_Showcase, ""), "OnPre_Load");
    }
}
