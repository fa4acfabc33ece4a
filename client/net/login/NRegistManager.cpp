#include "client/net/login/NRegistManager.h"

#include "client/base/NClientPaths.h"
#include "client/data/NDataManager.h"
#include "client/wire/NGameMode.h"
#include "client/data/NStageData.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/login/NRegistLoadingManager.h"
#include "client/net/login/NSceneRegistRootGui.h"
#include "client/net/login/NUserRegistDlg.h"
#include "client/net/session/NSession.h"
#include "client/net/login/NSceneLoadingRootGui.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Renderer.h"

void NRegistManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NRegistManager>(this);
}

void NRegistManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(NSceneStage::SceneStage_Regist);
    }
    if (eng::SceneObject* prob = m_StageProb.Get()) {
        for (eng::Renderer* renderer : prob->GetComponentsInChildren<eng::Renderer>(true)) {
            if (auto material = renderer->GetMaterial(); material && material->HasProperty("_RimColor")) {
                material->SetColor("_RimColor", m_SceneRimColor);
            }
        }
    }
}

void NRegistManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRegistManager::EnterLobby() {
    if (NSession* session = NSession::sm_Session()) {
        session->PushSceneStage(NSceneStage::SceneStage_Lobby);
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (data && m_StartupQuestIndex >= 1 && data->FindQuestDataMap(m_StartupQuestIndex)) {
        // The quest battle's start request comes with the game-mode requests; until then the lobby.
        eng::Log::Info("NRegistManager start-up quest {} waits for the mode requests", m_StartupQuestIndex);
    } else if (data && m_StartupStageIndex > 0) {
        if (std::shared_ptr<const NStageData> stage = data->FindStageData(m_StartupStageIndex)) {
            if (NStageInstance* instance = NStageInstance::sm_Instance.Get()) {
                instance->TryGameData().SetTryStageData(stage);
            }
            eng::Log::Info("NRegistManager start-up stage {} waits for the mode requests",
                           m_StartupStageIndex);
        }
    }
    ChangeSceneNotify(NSceneStage::SceneStage_Lobby);
}

void NRegistManager::OpenUserRegistDlg() {
    if (m_UserRegistDlgPreFab) {
        PushDialog(m_UserRegistDlgPreFab);
    }
}

eng::Task NRegistManager::GotoTitleCo(float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    ChangeSceneNotify(NSceneStage::SceneStage_Title);
}

void NRegistManager::RegisterScenes() {
    NUserRegistDlg::RegisterTemplate();
    NSceneRegistRootGui::RegisterTemplate();
    eng::SceneManager::Register(kLoadingScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* manager =
            eng::SceneObject::Create("NRegistLoadingManager")->AddComponent<NRegistLoadingManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_RegistCutSceneId = kPrologCutSceneId;
        manager->m_MainGuiPath = NSceneLoadingRootGui::kPath;
    });
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* manager = eng::SceneObject::Create("NRegistManager")->AddComponent<NRegistManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_UserRegistDlgPreFab = NObjectTemplate::Find(NUserRegistDlg::kPrefabPath);
        manager->m_StartupCutSceneId = kPrologCutSceneId;
        if (auto root = NObjectTemplate::Find(NSceneRegistRootGui::kPrefabPath)) {
            root->Instantiate();
        }
    });
}
