/*
 * Runs the scene that loads ahead of registration. RegistLoad adds the prolog cut scene's screens
 * and clips as preloads and then calls StartDownloadAndLoad; when OnNotify_OnDownLoadBundle is
 * called, the session's stage moves to registration and the loader's pre-load for that stage
 * starts. The cut-scene id must be set before RegistLoad reads it.
 */
#include "client/net/login/NRegistLoadingManager.h"

#include "client/data/NCutSceneData.h"
#include "client/data/NDataManager.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"

void NRegistLoadingManager::Awake() {
    NLoadingBase::Awake();
    sm_Instance = eng::Ref<NRegistLoadingManager>(this);
}

void NRegistLoadingManager::Start() {
    NLoadingBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(NSceneStage::SceneStage_RegistLoading);
    }
}

void NRegistLoadingManager::OnDestroy() {
    NLoadingBase::OnDestroy();
    // Another instance may already have taken sm_Instance in its own Awake; only the current
    // holder clears it, or the newer one would lose its entry.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRegistLoadingManager::RegistLoad() {
    NLoadingBase::RegistLoad();
    NDataManager* data = NDataManager::sm_Instance.Get();
    // An id of 0, the default, or an id without a row adds no clips, and the load still starts
    // below.
    if (data && m_RegistCutSceneId > 0) {
        if (std::shared_ptr<const NCutSceneData> cutScene = data->FindCutSceneData(m_RegistCutSceneId)) {
            for (const auto& step : cutScene->m_CutStepList) {
                // The prolog's first step opens its screen in the scene's first frame, when a bundle that is
                // not held yet cannot answer a load at once.
                if (step.m_CutGuiPath > 0) {
                    AddPreload(step.m_CutGuiPath, false, true, GameLoad::CachingType::Mortality_LoadStep,
                               GameLoad::LoadingType::Block);
                }
                for (const auto& sync : step.m_CutSyncList) {
                    if (!sync.m_SyncPath.empty()) {
                        AddPreload(sync.m_SyncPath, false, true, GameLoad::CachingType::Mortality_LoadStep,
                                   GameLoad::LoadingType::Block);
                    }
                }
            }
        }
    }
    StartDownloadAndLoad();
}

void NRegistLoadingManager::OnNotify_OnDownLoadBundle() {
    NSession* session = NSession::sm_Session();
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    if (!session || !loader) {
        return;
    }
    session->SetToSceneStage(NSceneStage::SceneStage_Regist);
    loader->StartTask(loader->OnPre_Load(NSceneStage::SceneStage_Regist, ""), "OnPre_Load");
}
