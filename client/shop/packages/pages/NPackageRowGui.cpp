/*
 * Fills one row of a package page with the rewards of an achievement record and shows whether the
 * player can take them. Init drops the earlier reward widgets, makes new ones, lays out the grid
 * and then picks the get state from the shop catalogue and the player's achievements. BuildRow
 * creates and wires the widgets the other methods work on, and those methods pass over a widget
 * that is absent.
 */
#include "client/shop/packages/pages/NPackageRowGui.h"

#include "client/base/NUtil.h"
#include "client/data/NAchieveData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/shop/packages/pages/NPackageAdvantureGui.h"
#include "client/shop/packages/pages/NPackageRewardGui.h"
#include "client/shop/packages/screen/NSceneShopPackageRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

// The three parts share one place in the row, so all are hidden before one is shown. State 0 shows
// the greyed part, 1 the button, and 2, like any other value, the taken label. If the chosen part
// is absent, nothing is shown.
void NPackageRowGui::SetGetButtonState(int state) {
    m_State = state;
    eng::SceneObject* taken = m_TxGetComplete.Get() ? &m_TxGetComplete->Owner() : nullptr;
    for (eng::SceneObject* part : {m_ObjGet.Get(), m_ObjGetDisable.Get(), taken}) {
        if (part) {
            part->SetActive(false);
        }
    }
    eng::SceneObject* shown = state == 0 ? m_ObjGetDisable.Get() : state == 1 ? m_ObjGet.Get() : taken;
    if (shown) {
        shown->SetActive(true);
    }
}

void NPackageRowGui::Init(std::shared_ptr<const NAchieveData> archiveData) {
    ClearRewards();
    // Null data leaves a row without rewards that still has its earlier record, name and get
    // state.
    if (!archiveData) {
        return;
    }
    m_ArchiveData = std::move(archiveData);
    if (const auto reward = m_ArchiveData->GetRewardData(0)) {
        UpdateReward(*reward);
    }
    RepositionRewards();
    SetName("");
    // Greyed is the starting point: the return below, a missing achievement, and a state other
    // than Complete or Rewarded all leave it in place.
    SetGetButtonState(0);
    // A row's state counts only for a package sold for real money.
    NSceneShopPackageRootGui* root = NSceneShopPackageRootGui::sm_Instance.Get();
    NPackageAdvantureGui* page = root ? root->PackageAdvantureGui.Get() : nullptr;
    if (!page || !NShopInven::Instance().FindCashProductInfo(page->m_Index)) {
        return;
    }
    NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
    const NAchieveInven::AchieveInstance* mine =
        achievements ? achievements->FindAchieveInstances(m_ArchiveData->m_AchieveDataIndex) : nullptr;
    const NAchieveState state = mine ? mine->State() : NAchieveState::None;
    if (state == NAchieveState::Complete) {
        SetGetButtonState(1);
    } else if (state == NAchieveState::Rewarded) {
        SetGetButtonState(2);
    }
}

void NPackageRowGui::SetName(const std::string& name) {
    if (eng::GuiLabel* label = m_TxName.Get()) {
        label->SetText(name);
    }
}

// Appends without clearing, so a caller that wants just this record's rewards calls ClearRewards
// first and RepositionRewards afterwards, as Init does.
void NPackageRowGui::UpdateReward(const NRewardData& rewardData) {
    eng::GuiGrid* grid = m_GridReward.Get();
    if (!grid || !m_rewardGuiPrefab) {
        return;
    }
    for (const auto& reward : rewardData.m_Rewards) {
        eng::SceneObject* made = NGuiBase::AddChild(&grid->Owner(), *m_rewardGuiPrefab, false);
        auto* widget = made ? made->GetComponent<NPackageRewardGui>() : nullptr;
        if (!widget) {
            continue;
        }
        made->SetActive(true);
        widget->Init(reward.get());
        m_rewardList.emplace_back(widget);
    }
}

void NPackageRowGui::ClearRewards() {
    for (const eng::Ref<NPackageRewardGui>& reward : m_rewardList) {
        if (NPackageRewardGui* live = reward.Get()) {
            // The removal is immediate because Init refills and lays out the same grid in one
            // call, where an old widget still present would take up a cell.
            eng::World::DestroyImmediate(&live->Owner());
        }
    }
    m_rewardList.clear();
}

void NPackageRowGui::RepositionRewards() {
    if (eng::GuiGrid* grid = m_GridReward.Get()) {
        grid->SetRepositionNow(true);
        grid->Reposition();
    }
}

void NPackageRowGui::BuildRow(eng::SceneObject& root, NPackageRowGui& row) {
    row.m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", -300.0f, 0.0f, 200));
    eng::SceneObject* rewards = NMessageBoxSlots::AddChild(root, "GridReward", -150.0f, 0.0f);
    auto* grid = rewards->AddComponent<eng::GuiGrid>();
    grid->SetCellWidth(110.0f);
    grid->SetCellHeight(110.0f);
    row.m_GridReward = eng::Ref<eng::GuiGrid>(grid);
    row.m_rewardGuiPrefab = NObjectTemplate::Find(NPackageRewardGui::kPath);
    eng::SceneObject* get = NMessageBoxSlots::AddChild(root, "ObjGet", 300.0f, 0.0f);
    // The press is bound by name. This class registers no OnClick_Get operation itself, so the
    // concrete row class has to.
    NMessageBoxSlots::AddButton(*get, "Btn_Get", 0.0f, 0.0f, &row, "OnClick_Get", "Label_Receipt");
    row.m_ObjGet = eng::Ref<eng::SceneObject>(get);
    row.m_ObjGetDisable =
        eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ObjGetDisable", 300.0f, 0.0f));
    row.m_TxGetComplete =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxGetComplete", 300.0f, 0.0f, 160));
    row.m_TxGetComplete->SetText(NUtil::Localize("Label_Package_Taken"));
}
