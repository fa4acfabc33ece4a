#include "client/shop/packages/pages/NPackageRowGui.h"

#include "client/app/NUtil.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/shop/packages/pages/NPackageRewardGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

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
    NMessageBoxSlots::AddButton(*get, "Btn_Get", 0.0f, 0.0f, &row, "OnClick_Get", "Label_Receipt");
    row.m_ObjGet = eng::Ref<eng::SceneObject>(get);
    row.m_ObjGetDisable =
        eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ObjGetDisable", 300.0f, 0.0f));
    row.m_TxGetComplete =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxGetComplete", 300.0f, 0.0f, 160));
    row.m_TxGetComplete->SetText(NUtil::Localize("Label_Package_Taken"));
}
