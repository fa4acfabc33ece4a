/*
 * Keeps the school dialog's mission rows and its detail entry in step with the achievement store.
 * The full refresh and the one after a claim go the same way: NAchieveObjectGui draws the rows,
 * ShowMissionInProgress picks a running mission for the detail, and only when it finds one does
 * UpdateLastSchool save that mission and step to the configuration. RegisterTemplate builds the
 * objects these methods rely on.
 */
#include "client/social/achievements/NAdventureSchoolDlgGui.h"

#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NAchieveInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/achievements/NAchieveObjectGui.h"
#include "client/social/achievements/NAdventureSchoolObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>

void NAdventureSchoolDlgGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NAdventureSchoolDlgGui>(this);
}

void NAdventureSchoolDlgGui::Start() {
    NGuiBase::Start();
    // Read once here and not refreshed later, so both fields keep the state at opening: a query
    // answering 3 gives index 3 and playing, an unset query gives 0 and not playing.
    m_StartTutoIndex = sm_TutorialIndexQuery ? sm_TutorialIndexQuery() : 0;
    m_StartTutoPlaying = m_StartTutoIndex > 0;
    UpdateGuiByAchieveList();
}

void NAdventureSchoolDlgGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

bool NAdventureSchoolDlgGui::ShowMissionInProgress() {
    NAdventureSchoolObjGui* detail = m_DetailView.Get();
    const NAchieveInven* inven = NAchieveInven::sm_Instance.Get();
    if (!detail || !inven) {
        return false;
    }
    for (const auto& [id, instance] : inven->AchieveInstances()) {
        // State None is the one that counts as running. The loop stops at the first match, so with
        // several running missions the store's order decides.
        if (instance.AchieveType() == NAchieveType::School && instance.State() == NAchieveState::None) {
            detail->Owner().SetActive(true);
            detail->Show(id, instance.Step());
            return true;
        }
    }
    // The entry keeps its old key and step while hidden, which is why callers save them only after
    // a true result.
    detail->Owner().SetActive(false);
    return false;
}

void NAdventureSchoolDlgGui::UpdateGuiByAchieveList() {
    NAchieveObjectGui::FillRows(m_Grid.Get(), m_Rows, [](const NAchieveInven::AchieveInstance& instance) {
        return instance.AchieveType() == NAchieveType::School;
    });
    if (ShowMissionInProgress()) {
        UpdateLastSchool();
    }
    // A school without a mission says so, rather than showing an empty frame.
    const bool none = std::none_of(m_Rows.begin(), m_Rows.end(),
                                   [](const NAchieveObjectGui* row) { return row->Owner().ActiveSelf(); });
    // `none` is also true for an empty list. The label is found by the name RegisterTemplate gives
    // it, so the two texts must stay equal.
    if (eng::SceneObject* empty = Owner().FindChild("TxEmpty")) {
        empty->SetActive(none);
    }
}

void NAdventureSchoolDlgGui::UpdateGui(const std::vector<std::uint32_t>& take) {
    NAchieveObjectGui::UpdateRows(m_Rows, take);
    // A claim moves the mission to its next step (or ends it): the detail follows.
    if (ShowMissionInProgress()) {
        UpdateLastSchool();
    }
}

void NAdventureSchoolDlgGui::UpdateLastSchool() {
    const NAdventureSchoolObjGui* detail = m_DetailView.Get();
    // Key 0 means the entry has not been given a mission yet; leaving here keeps the saved one
    // from being overwritten.
    if (!detail || detail->DataKey() == 0) {
        return;
    }
    NConfigManager::SetLastSchoolIndex(detail->DataKey());
    NConfigManager::SetLastSchoolStep(detail->Step());
}

void NAdventureSchoolDlgGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NAdventureSchoolDlgGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 600);
        eng::SceneObject* view = NMessageBoxSlots::AddChild(root, "DetailView", 0.0f, 220.0f);
        auto* detail = view->AddComponent<NAdventureSchoolObjGui>();
        NAchieveObjectGui::BuildRow(*view, *detail);
        NAchieveObjectGui::BuildDetail(*view, *detail);
        dialog->m_DetailView = eng::Ref<NAdventureSchoolObjGui>(detail);
        dialog->m_Grid =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "SchoolGrid", 0.0f, 120.0f));
        eng::GuiLabel* empty = NMessageBoxSlots::AddLabel(root, "TxEmpty", 0.0f);
        empty->SetText(NUtil::Localize("Label_School_Empty"));
        empty->Owner().SetActive(false);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -260.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
