/*
 * Passes the quest screen's toggles and back button on to NQuestManager, which does the work. A
 * toggle acts only when it is on, and without a manager the calls do nothing.
 */
#include "client/modes/quest/NSceneQuestRootGui.h"

#include "client/modes/quest/NQuestManager.h"
#include "engine/gui/GuiToggle.h"

void NSceneQuestRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneQuestRootGui>(this);
}

void NSceneQuestRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}

void NSceneQuestRootGui::OnToggleChange_QuestPage(int page) {
    // Pages count from 1: with three toggles, 1 to 3 pass and page 3 reads entry 2.
    if (page < 1 || page > static_cast<int>(m_QuestToggleList.size())) {
        return;
    }
    const eng::GuiToggle* toggle = m_QuestToggleList[static_cast<std::size_t>(page - 1)].Get();
    NQuestManager* manager = NQuestManager::sm_Instance.Get();
    if (toggle && toggle->Value() && manager) {
        manager->InitQuest(page);
    }
}

void NSceneQuestRootGui::OnToggleChange_ResetZoom() {
    // An unset query counts as no tutorial; calling an empty std::function would throw.
    if (sm_TutorialPlayingQuery && sm_TutorialPlayingQuery()) {
        return;
    }
    NQuestManager* manager = NQuestManager::sm_Instance.Get();
    if (m_TgZoom && m_TgZoom->Value() && manager) {
        manager->ZoomOut();
    }
}

void NSceneQuestRootGui::OnClick_PreStage() {
    if (NQuestManager* manager = NQuestManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}
