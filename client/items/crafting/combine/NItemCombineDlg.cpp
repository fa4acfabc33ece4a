/*
 * Shows one item with two ways to get it, combining and collecting, and enables each button by its
 * own test. SetItemData stores the item and starts the redraw, which takes the combine state from
 * the dialog's flags and the collect state from a search through the stage rewards. Confirming a
 * combine hands the recipe to the inventory and closes the dialog; collecting closes it only when
 * the collect dialog opened.
 */
#include "client/items/crafting/combine/NItemCombineDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NStageData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/books/NCollectDlg.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

namespace {

template <class W>
void ShowDlgPart(const eng::Ref<W>& widget, bool shown) {
    if (W* w = widget.Get()) {
        w->Owner().SetActive(shown);
    }
}

void EnableDlgButton(const eng::Ref<eng::GuiButton>& button, bool enabled) {
    if (eng::GuiButton* b = button.Get()) {
        b->SetIsEnabled(enabled);
    }
}

}  // namespace

void NItemCombineDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemCombineDlg>(this);
}

void NItemCombineDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NItemCombineDlg::SetItemData(std::shared_ptr<const NItemData> item) {
    m_ItemData = std::move(item);
    // An inactive dialog just keeps the item; the redraw task is started only while the object is
    // active in the hierarchy.
    if (Owner().ActiveInHierarchy()) {
        StartTask(UpdateCo());
    }
}

eng::Task NItemCombineDlg::UpdateCo() {
    UpdateItemCombineDlg();
    co_return;
}

void NItemCombineDlg::UpdateItemCombineDlg() {
    if (!m_ItemData) {
        return;
    }
    if (NUpdateItemInfo* slot = m_UpdateItemInfo.Get()) {
        slot->SetItem_Data(m_ItemData);
    }
    // Grade 1 has no combining: notice, price and button are off whatever the flags say. Above it,
    // m_CombineCondition decides button and notice, while m_CanItemCombine decides the price.
    if (m_ItemData->m_ItemGrade > 1) {
        ShowDlgPart(m_txCombineNotice, !m_CombineCondition);
        EnableDlgButton(m_btnCombine, m_CombineCondition);
        if (eng::SceneObject* price = m_GoldPriceObj.Get()) {
            price->SetActive(m_CanItemCombine);
        }
        ShowDlgPart(m_txGold, true);
    } else {
        ShowDlgPart(m_txCombineNotice, false);
        if (eng::SceneObject* price = m_GoldPriceObj.Get()) {
            price->SetActive(false);
        }
        ShowDlgPart(m_txGold, false);
        EnableDlgButton(m_btnCombine, false);
    }
    const bool collect = CanAdventureForItemData();
    EnableDlgButton(m_btnCollect, collect);
    ShowDlgPart(m_txCollectNotice, !collect);
}

// Walks the stages from 1 to the user's deepest and stops at the first whose inventory rewards
// list this item. With a deepest stage of 0 the loop doesn't run and the answer is false.
bool NItemCombineDlg::CanAdventureForItemData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!data || !NSession::Existing() || !user || !m_ItemData) {
        return false;
    }
    const int deepest = user->GetAdvStageDepthMax();
    for (int id = 1; id <= deepest; ++id) {
        const NRowRef<NStageData> stage = data->FindStageData(id);
        const std::shared_ptr<const NRewardData> reward = stage ? stage->RewardData() : nullptr;
        if (!reward) {
            continue;
        }
        for (const auto& entry : reward->m_Rewards) {
            if (!entry || entry->Reposit() != NRewardReposit::ItemInven) {
                continue;
            }
            for (const auto& item : entry->GetItems()) {
                // Matched by item index, so a different row object with the same index counts.
                if (item && item->m_ItemIndex == m_ItemData->m_ItemIndex) {
                    return true;
                }
            }
        }
    }
    return false;
}

void NItemCombineDlg::OnClick_Combine() {
    // The confirmation is given OnChange_CombineStage by name, so a rename has to change this
    // string as well.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("아이템 조합"), NUtil::Localize("아이템조합여부"), this,
                                  "OnChange_CombineStage", nullptr, "");
}

void NItemCombineDlg::OnChange_CombineStage() {
    NItemInven::Instance().SelectCombineData(m_ItemCombineData);
    NOkMessageBox::OpenNotice("Message_ItemCombine_MakeOnMakeScreen");
    eng::World::Destroy(&Owner());
}

void NItemCombineDlg::OnClick_Collect() {
    std::string message;
    // The dialog closes only on a true result; otherwise it stays open and shows the message that
    // was passed to the call.
    if (m_ItemData && NCollectDlg::OpenColletDlg(m_ItemData.get(), message)) {
        eng::World::Destroy(&Owner());
        return;
    }
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Collection_Item"), message, nullptr, "");
}
