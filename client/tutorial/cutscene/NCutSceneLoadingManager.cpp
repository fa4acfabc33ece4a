/*
 * Collects what the phase's cut-scene needs, has it downloaded and preloaded, and then starts
 * loading the scene it plays in. RegistLoad walks the row, queues its assets, settles
 * m_CutScenePath and starts the download; OnNotify_OnDownLoadBundle later reads that path to load
 * the scene. The path must therefore be final before the download starts.
 */
#include "client/tutorial/cutscene/NCutSceneLoadingManager.h"

#include "client/data/NCutSceneData.h"
#include "client/data/NDataManager.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/tutorial/NCutSceneManager.h"
#include "client/tutorial/cutscene/NCutSceneContent.h"
#include "engine/core/Log.h"

namespace {

constexpr GameLoad::CachingType kCaching = GameLoad::CachingType::Mortality_LoadStep;
constexpr GameLoad::LoadingType kBlock = GameLoad::LoadingType::Block;

}  // namespace

void NCutSceneLoadingManager::Awake() {
    NLoadingBase::Awake();
    sm_Instance = eng::Ref<NCutSceneLoadingManager>(this);
}

void NCutSceneLoadingManager::Start() {
    NLoadingBase::Start();
    if (NSession* session = NSession::Existing()) {
        session->SetCurrentStage(NSceneStage::SceneStage_CutSceneLoading);
    }
}

void NCutSceneLoadingManager::OnDestroy() {
    NLoadingBase::OnDestroy();
    // An instance that has already been replaced must not clear its successor's reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Empty paths and screen ids of 0 or less mean that the step has nothing of that kind, and they
// are skipped. Without a row nothing is queued here, but the download still starts, so the flow
// goes on to the built-in scene.
void NCutSceneLoadingManager::RegistLoad() {
    NLoadingBase::RegistLoad();
    if (const std::shared_ptr<const NCutSceneData> row = NCutSceneManager::PhaseCutScene()) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        if (!row->m_BaseSyncPath.empty()) {
            AddPreload(row->m_BaseSyncPath, false, true, kCaching, kBlock);
        }
        for (const NCutSceneData::NCutStep& step : row->m_CutStepList) {
            if (step.m_CutGuiPath > 0) {
                AddPreload(step.m_CutGuiPath, false, true, kCaching, kBlock);
            }
            for (const NCutSceneData::NCutSync& sync : step.m_CutSyncList) {
                if (!sync.m_SyncPath.empty()) {
                    AddBundleTagOfAsset(sync.m_SyncPath);
                    AddPreload(sync.m_SyncPath, false, true, kCaching, kBlock);
                }
                // The row holds a key, not a path: the controller's path comes from the string
                // data map, and only when m_Mecanim is at least 1. No data manager or an empty
                // result means no controller. Only its bundle tag is added, with no preload.
                const std::string controller =
                    data && sync.m_Mecanim >= 1 ? data->FindStringDataMap(sync.m_MecanimPath) : std::string();
                if (!controller.empty()) {
                    AddBundleTagOfAsset(controller);
                }
            }
        }
        m_CutScenePath = row->GetScenePath();
        if (!m_CutScenePath.empty()) {
            AddLoadBundleTagOfPath(m_CutScenePath);
        }
    }
    // A row without a scene of its own plays in the built-in one; without a row the scene there only logs.
    if (m_CutScenePath.empty()) {
        eng::Log::Warning("NCutSceneLoadingManager - no cut-scene scene, the built-in one plays");
        m_CutScenePath = NCutSceneContent::kBuiltInScenePath;
    }
    StartDownloadAndLoad();
}

void NCutSceneLoadingManager::OnNotify_OnDownLoadBundle() {
    NSession* session = NSession::Existing();
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    // The stages are set before the load task starts, so code that runs during the load already
    // sees the cut-scene stage. Without a session the scene is loaded all the same.
    if (session) {
        session->SetToSceneStage(NSceneStage::SceneStage_CutScene);
        session->SetToSubSceneStage(NSceneStage::SceneStage_Game);
    }
    if (loader) {
        loader->StartTask(loader->OnPre_Load(NSceneStage::SceneStage_None, m_CutScenePath), "OnPre_Load");
    }
}
