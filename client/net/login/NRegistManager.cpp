/*
 * Takes a new account from the registration scene to its first battle, the lobby or the title.
 * RegisterScenes ties both registration scenes to builders that create the managers and fill in
 * their settings. EnterLobby pushes the lobby stage and lets StartStartupStage try to send a
 * battle start; a false result makes EnterLobby change to the lobby itself. OpenUserRegistDlg and
 * GotoTitleCo cover the other steps, the nickname dialog and the way back to the title.
 */
#include "client/net/login/NRegistManager.h"

#include "client/base/NClientPaths.h"
#include "client/data/NDataManager.h"
#include "client/wire/NGameMode.h"
#include "client/data/NStageData.h"
#include "client/model/NCardTroopInven.h"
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
#include "engine/text/EnumTable.h"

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
            // A renderer without a material, or whose material lacks this property, is left as it
            // is.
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
    // A quest that is found takes precedence: the start-up stage is then not tried, and the lobby
    // follows. With the quest index at 0, its default, the stage branch is used.
    if (data && m_StartupQuestIndex >= 1 && data->FindQuestDataMap(m_StartupQuestIndex)) {
        // The quest battle's start request comes with the game-mode requests; until then the lobby.
        eng::Log::Info("NRegistManager start-up quest {} waits for the mode requests", m_StartupQuestIndex);
    } else if (StartStartupStage(data)) {
        // A start request is out, so this scene stays until its answer; a change to the lobby here
        // would run against the battle's load.
        return;
    }
    ChangeSceneNotify(NSceneStage::SceneStage_Lobby);
}

// The checks on stage, instance and troop return false before anything is sent. With the index
// 90001 from RegisterScenes and a row of mode Event, one event start goes out and the result is
// true; a null data, an index of 0 or an id without a row gives false.
bool NRegistManager::StartStartupStage(NDataManager* data) {
    std::shared_ptr<const NStageData> stage =
        data && m_StartupStageIndex > 0 ? data->FindStageData(m_StartupStageIndex) : nullptr;
    NStageInstance* instance = NStageInstance::sm_Instance.Get();
    if (!stage || !instance) {
        return false;
    }
    // An account without a hero in its troop could only be told to make one, in a scene with no troop
    // screen: it goes on to the lobby.
    if (NCardTroopInven::TroopDic().GetDeckCardList(TroopType::Troop_Base, NTroopsNo::TroopsNo_1).empty()) {
        eng::Log::Warning("NRegistManager start-up stage {}: the troop holds no hero; the lobby follows",
                          m_StartupStageIndex);
        return false;
    }
    // The stage has to be set before either send call, since neither takes it as an argument.
    instance->TryGameData().SetTryStageData(stage);
    // The start's answer loads the battle; the lobby pushed above is where its end leads.
    if (stage->m_GameMode == NGameMode::Event) {
        instance->SendStartEventGame();
        return true;
    }
    if (stage->m_GameMode == NGameMode::Adventure) {
        instance->SendStartAdventureGame();
        return true;
    }
    // No start serves another mode: the player goes on to the lobby rather than stay in the scene.
    eng::Log::Warning("NRegistManager start-up stage {} is of mode {}: no battle starts for it",
                      m_StartupStageIndex, eng::EnumToString(stage->m_GameMode));
    return false;
}

void NRegistManager::OpenUserRegistDlg() {
    if (m_UserRegistDlgPreFab) {
        PushDialog(m_UserRegistDlgPreFab);
    }
}

eng::Task NRegistManager::GotoTitleCo(float waitTime) {
    // A wait of zero or less goes on to the scene change without suspending.
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    ChangeSceneNotify(NSceneStage::SceneStage_Title);
}

void NRegistManager::RegisterScenes() {
    // The scene builders below look templates up by path, so these must be registered before
    // either scene is loaded.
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
        manager->m_StartupStageIndex = kStartupStageIndex;
        if (auto root = NObjectTemplate::Find(NSceneRegistRootGui::kPrefabPath)) {
            root->Instantiate();
        }
    });
}
