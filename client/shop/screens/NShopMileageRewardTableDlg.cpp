/*
 * Shows what one product gives as a title, a text and a grid of items. Start registers the dialog
 * and launches a task that waits for the end of the frame and then calls UpdateMileageReward,
 * which reads the product index from the static sm_MileageProductIndex. Grid entries are reused
 * between fills, so a refill hides them all first and takes them back one at a time.
 */
#include "client/shop/screens/NShopMileageRewardTableDlg.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/items/NItemInstance.h"
#include "client/shop/screens/NProductTableGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"

void NShopMileageRewardTableDlg::Start() {
    NGuiBase::Start();
    sm_Instance = eng::Ref<NShopMileageRewardTableDlg>(this);
    StartTask(UpdateGuiCo(), "UpdateGuiCo");
}

void NShopMileageRewardTableDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another dialog may have registered itself in the meantime; its reference is left alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NShopMileageRewardTableDlg::UpdateGuiCo() {
    // Without the data manager there is nothing to look up, so the dialog stays unfilled.
    if (!NDataManager::sm_Instance) {
        co_return;
    }
    // The product index is read only after this wait, so a value set earlier in the same frame
    // still counts.
    co_await eng::EndOfFrame{};
    UpdateMileageReward();
}

void NShopMileageRewardTableDlg::UpdateMileageReward() {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid || !m_ChildPrefab) {
        return;
    }
    // Hiding every entry turns the old ones into a pool for the loop below. If the product or its
    // reward is missing, the grid stays empty, while title and text keep what they showed before.
    NGuiBase::UnActiveChild(grid);
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = data ? data->FindProductData(sm_MileageProductIndex) : nullptr;
    if (row && row->m_RewardData) {
        if (eng::GuiLabel* title = m_RewardTitle.Get()) {
            title->SetText(row->GetProductNameNS());
        }
        if (eng::GuiLabel* desc = m_RewardDesc.Get()) {
            desc->SetText(row->GetProductDetailDescNS());
        }
        // The filter is handed over by pointer, so it needs a named local that outlives the call.
        const std::vector<NRewardReposit> items = {NRewardReposit::ItemInven};
        for (const NRewardData::RewardInfo& reward :
             row->m_RewardData->GetRewards(NRewardWay::Shop, &items)) {
            // A row was found, so data cannot be null here. A reward whose item is not in the
            // tables is skipped and takes no cell.
            std::shared_ptr<const NItemData> item = data->FindItemData(reward.index);
            if (!item) {
                continue;
            }
            // Hidden entries are used up before new ones are made: with 3 in the pool and 5
            // rewards, 3 are reused and 2 are added.
            eng::SceneObject* entry = NGuiBase::GetUnActiveChild<NUpdateItemInfo>(&grid->Owner());
            if (!entry) {
                entry = NGuiBase::AddChild(&grid->Owner(), *m_ChildPrefab, false);
            }
            if (auto* widget = entry ? entry->GetComponentInChildren<NUpdateItemInfo>(true) : nullptr) {
                // The entry must be switched on before the next round, or the search for a hidden
                // child would return it again and overwrite its item.
                entry->SetActive(true);
                NProductTableGui::DisableTouch(*entry);
                auto shown = std::make_shared<NItemInstance>(std::move(item));
                // The count shown is the lower bound of the reward.
                shown->SetItemCount(reward.min);
                widget->SetItem_Inst(std::move(shown));
            }
        }
    }
    // The layout is refreshed once, after all entries have their final visibility.
    grid->SetRepositionNow(true);
    grid->Reposition();
}

void NShopMileageRewardTableDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NShopMileageRewardTableDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 640, 400);
        dialog->m_RewardTitle =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxRewardTitle", 160.0f));
        dialog->m_RewardDesc =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxRewardDesc", 120.0f));
        eng::SceneObject* view = NMessageBoxSlots::AddChild(root, "ScrollView", 0.0f, 0.0f);
        dialog->m_ScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        auto* grid = NMessageBoxSlots::AddChild(*view, "Grid", -240.0f, 60.0f)->AddComponent<eng::GuiGrid>();
        grid->SetCellWidth(120.0f);
        grid->SetCellHeight(120.0f);
        // Five cells of 120 take 600 units, which fits the frame's width of 640.
        grid->SetMaxPerLine(5);
        dialog->m_Grid = eng::Ref<eng::GuiGrid>(grid);
        dialog->m_ChildPrefab = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -160.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
