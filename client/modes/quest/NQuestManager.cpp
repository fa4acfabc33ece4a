/*
 * Runs the quest scene around one page map and the selected page number. Opening a page asks the
 * quest store to process it, replaces the map and binds each marker to its quest; UpdateQuestState
 * later repeats the binding on the map already shown. Markers come back through OpenQuestStartDlg,
 * which picks the start or the condition dialog. The camera moves and the scene changes work on
 * the current map and session and do nothing to the page state.
 */
#include "client/modes/quest/NQuestManager.h"

#include "client/app/NMainCamera.h"
#include "client/model/modes/NQuestInstance.h"
#include "client/model/modes/NQuestInven.h"
#include "client/modes/quest/NQuestConditionDlg.h"
#include "client/modes/quest/NQuestInfoGui.h"
#include "client/modes/quest/NQuestStartDlg.h"
#include "client/modes/quest/NQuestWorldMap.h"
#include "client/modes/quest/NSceneQuestRootGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiToggle.h"

void NQuestManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NQuestManager>(this);
}

void NQuestManager::Start() {
    NManagerBase::Start();
    if (NSession::sm_Session()) {
        SetCurrentStage(NSceneStage::SceneStage_Quest);
    }
    // The first page's toggle opens page 1 through its change handler.
    NSceneQuestRootGui* root = NSceneQuestRootGui::sm_Instance.Get();
    if (root && !root->m_QuestToggleList.empty()) {
        if (eng::GuiToggle* first = root->m_QuestToggleList.front().Get()) {
            first->Set(true);
        }
    }
}

void NQuestManager::OnDestroy() {
    // The shared reference is cleared only while it still points here, so a manager that has since
    // taken its place in Awake stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NQuestManager::ChangeToHero() {
    NManagerBase::ChangeToHero();
}

void NQuestManager::InitQuest(int page) {
    OpenQuestPage(page == 0 ? 1 : page);
}

void NQuestManager::OpenQuestPage(int page) {
    if (m_WorldPathList.empty()) {
        return;
    }
    if (page == 0) {
        page = 1;
    }
    // This runs before the checks below, so choosing the page already shown still has the store
    // process it, although the map is not rebuilt.
    if (NQuestInven* quests = NQuestInven::sm_Instance.Get()) {
        quests->Process_QuestPage(page);
    }
    // Pages count from 1 and the list from 0, so page 1 reads entry 0. With one path in the list,
    // page 2 fails the size check and the current map and selection stay. The range tests must
    // stand before the lookup, which would otherwise read outside the list.
    if (page == m_SelectedQuestPage || page < 1 || page > static_cast<int>(m_WorldPathList.size()) ||
        m_WorldPathList[static_cast<std::size_t>(page - 1)].empty()) {
        return;
    }
    m_SelectedQuestPage = page;
    // The old map goes before the new one is loaded, so two maps never stand together, and a
    // failed load leaves none.
    ClearQuestWorldMap();
    const std::string& path = m_WorldPathList[static_cast<std::size_t>(page - 1)];
    auto prefab =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!prefab) {
        eng::Log::Debug("OpenQuestPage cant path: {}", path);
        return;
    }
    eng::SceneObject* instance = prefab->Instantiate();
    NQuestWorldMap* map = instance ? instance->GetComponent<NQuestWorldMap>() : nullptr;
    if (!map) {
        // An instance without the map component would not be tracked by m_QuestWorldMap, and
        // ClearQuestWorldMap could not remove it later, so it is destroyed at once.
        if (instance) {
            eng::World::Destroy(instance);
        }
        return;
    }
    m_QuestWorldMap = eng::Ref<NQuestWorldMap>(map);
    const NQuestInven* quests = NQuestInven::sm_Instance.Get();
    for (const auto& marker : map->m_QuestInfoList) {
        NQuestInfoGui* info = marker.Get();
        if (info && quests) {
            // A quest the store does not return is bound as null, which makes the marker build its
            // own instance from the table row.
            info->SetQuestInst(quests->FindQuestInst(page, info->m_QuestDataIndex));
        }
    }
}

void NQuestManager::UpdateQuestState() {
    NQuestWorldMap* map = m_QuestWorldMap.Get();
    if (!map) {
        return;
    }
    const NQuestInven* quests = NQuestInven::sm_Instance.Get();
    for (const auto& marker : map->m_QuestInfoList) {
        NQuestInfoGui* info = marker.Get();
        if (!info) {
            continue;
        }
        // A marker drawn before its page arrived holds a quest it made from the table; the page's own
        // instance replaces it, or the marker would never show the server's done state.
        std::shared_ptr<NQuestInstance> held =
            quests ? quests->FindQuestInst(m_SelectedQuestPage, info->m_QuestDataIndex) : nullptr;
        if (held) {
            info->SetQuestInst(std::move(held));
        } else {
            // With no instance in the store the marker keeps the quest it has and is only redrawn.
            info->UpdateQuestInfoGui();
        }
    }
}

void NQuestManager::ClearQuestWorldMap() {
    if (NQuestWorldMap* map = m_QuestWorldMap.Get()) {
        eng::World::Destroy(&map->Owner());
    }
    m_QuestWorldMap.Reset();
}

void NQuestManager::OpenQuestStartDlg(const std::shared_ptr<NQuestInstance>& questInst) {
    if (!questInst) {
        return;
    }
    // This is the same test that picks the marker's open or closed look, so look and dialog agree.
    // The quest is set after the dialog is pushed, as the setter belongs to the component on the
    // created object.
    if (NQuestInstance::IsQuestOpen(questInst.get(), questInst->QuestData().get())) {
        eng::SceneObject* dialog = m_QuestStartDlgPrefab ? PushDialog(m_QuestStartDlgPrefab) : nullptr;
        if (NQuestStartDlg* start = dialog ? dialog->GetComponent<NQuestStartDlg>() : nullptr) {
            start->SetQuestInst(questInst);
        }
        return;
    }
    eng::SceneObject* dialog = m_QuestConditionDlgPrefab ? PushDialog(m_QuestConditionDlgPrefab) : nullptr;
    if (NQuestConditionDlg* condition = dialog ? dialog->GetComponent<NQuestConditionDlg>() : nullptr) {
        condition->SetQuestInst(questInst);
    }
}

void NQuestManager::ZoomOut() {
    NMainCamera* camera = m_MainCamera.Get();
    NQuestWorldMap* map = m_QuestWorldMap.Get();
    // Both camera points belong to the map, so the overview differs by page; if either is absent
    // the camera stays where it is.
    if (!camera || !map || !map->m_CamPos || !map->m_CamTar) {
        return;
    }
    camera->SetCameraMove(map->m_CamPos->Position(), map->m_CamTar->Position(), false, 0.0f);
}

void NQuestManager::ZoomIn(int questIndex) {
    NMainCamera* camera = m_MainCamera.Get();
    NQuestWorldMap* map = m_QuestWorldMap.Get();
    if (!camera || !map) {
        return;
    }
    for (const auto& marker : map->m_QuestInfoList) {
        // The index is compared with the marker's quest index, not its place in the list. An index
        // that is not on this map leaves the camera alone.
        if (NQuestInfoGui* info = marker.Get(); info && info->m_QuestDataIndex == questIndex) {
            const eng::Vector3 at = info->Owner().Position();
            camera->SetCameraMove(at + m_ZoomOffset, at, false, 0.0f);
            return;
        }
    }
}

void NQuestManager::ChangeToPreStage() {
    // A request made while a screen fade is present is dropped before it can pop another stage
    // from the session.
    if (IsScreenFadePresent()) {
        return;
    }
    NSession* session = NSession::sm_Session();
    if (session) {
        session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NQuestManager::ChangeToDetail() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_BooksDetail);
    }
    LoadToSceneStage();
}
