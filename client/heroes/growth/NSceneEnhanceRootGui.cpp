/*
 * Runs the screen where the materials of an enhancement are picked. Start shows the selection view
 * and the count and launches a task that builds the hero list a frame later and then empties the
 * slots. AddMat and RemoveMat change only what the slots show, not the session's list of chosen
 * heroes. The enhance and back buttons are passed on to the enhance manager and do nothing when
 * there is none.
 */
#include "client/heroes/growth/NSceneEnhanceRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/net/platform/NWebPage.h"
#include "engine/core/SceneObject.h"

void NSceneEnhanceRootGui::Awake() {
    NSceneGrowthRootGui::Awake();
    sm_Instance = eng::Ref<NSceneEnhanceRootGui>(this);
}

void NSceneEnhanceRootGui::Start() {
    NSceneGrowthRootGui::Start();
    ShowSelectionView();
    StartTask(InitHeroDeckInven(), "InitHeroDeckInven");
    UpdateCount();
}

void NSceneEnhanceRootGui::OnDestroy() {
    NSceneGrowthRootGui::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NSceneEnhanceRootGui::InitHeroDeckInven() {
    co_await eng::EndOfFrame();
    // Null also when a list exists already; that list keeps its settings, and the slots are still
    // emptied below.
    if (NHeroDeckInvenGui* list = CreateMaterialList(m_HeroDeckInvenGuiPrefab, m_HeroDeckInvenParent.Get())) {
        list->SetFirstEnhanceAmpTopSort(true);
        list->SetEmptyMessage(NUtil::Localize("Hero_EmptyMessage_Enhance"));
        list->UpdateGui();
    }
    ClearMat();
}

void NSceneEnhanceRootGui::AddMat(const std::shared_ptr<NCardInstance>& hero) {
    if (!hero) {
        return;
    }
    // When no slot is empty, the hero is not shown and nothing else changes.
    for (const eng::Ref<NUpdateCardInstInfo>& ref : m_MatSlots) {
        if (NUpdateCardInstInfo* slot = ref.Get(); slot && !slot->Card_Inst()) {
            slot->Owner().SetActive(true);
            slot->SetCard_Inst(hero);
            return;
        }
    }
}

void NSceneEnhanceRootGui::RemoveMat(const std::shared_ptr<NCardInstance>& hero) {
    if (!hero) {
        return;
    }
    for (const eng::Ref<NUpdateCardInstInfo>& ref : m_MatSlots) {
        // Compares the instance itself, not its CardGuid. The emptied slot stays as a gap for the
        // next AddMat: with A, B, C shown, removing B and adding D gives A, D, C.
        if (NUpdateCardInstInfo* slot = ref.Get(); slot && slot->Card_Inst() == hero) {
            slot->SetCard_Inst(nullptr);
            slot->InitCardInfo();
            slot->Owner().SetActive(false);
            return;
        }
    }
}

void NSceneEnhanceRootGui::OnClick_Enhance() {
    if (NEnhanceManager* manager = NEnhanceManager::sm_Instance.Get()) {
        manager->Enhance();
    }
}

void NSceneEnhanceRootGui::OnClick_PreSceneStage() {
    if (NEnhanceManager* manager = NEnhanceManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneEnhanceRootGui::OnClick_Help() {
    NWebPage::OpenHelpPage(kHelpPage);
}

void NSceneEnhanceRootGui::PushResultDlg() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get(); manager && m_ResultDlg) {
        manager->PushDialog(m_ResultDlg);
    }
}
