/*
 * Shows what a make has paid, as one large view for a single entry or as a scrolling grid for
 * several. SetReward stores the rewards and raises a flag; the next Update lowers it and calls
 * UpdateGui. That merges the rewards through ConvertReward, then fills the large view or takes
 * grid rows, reusing inactive ones before it makes new ones from m_Child.
 */
#include "client/items/crafting/NPanelCombineRewardGui.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"

#include <algorithm>

namespace {

// Rewards that are neither inventory items nor wealth get no entry in the panel.
bool IsShown(NRewardReposit reposit) {
    return reposit == NRewardReposit::ItemInven || NRewardData::IsWealthType(reposit);
}

// Builds an instance for display from the item's data row; it is not looked up in the player's
// inventory.
std::shared_ptr<NItemInstance> MakeItem(const std::shared_ptr<const NItemData>& data, std::uint32_t count,
                                        std::uint32_t exclusive) {
    auto item = std::make_shared<NItemInstance>(data);
    item->BaseInfo().item_count = count;
    item->SetExclusiveCard(exclusive);
    return item;
}

}  // namespace

void NPanelCombineRewardGui::Awake() {
    sm_Instance = this;
}

void NPanelCombineRewardGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
    NGuiBase::OnDestroy();
}

void NPanelCombineRewardGui::SetReward(std::vector<NetRewardData> rewards) {
    // The new list replaces the old one, so of two calls before the same Update the later one is
    // shown.
    m_Rewards = std::move(rewards);
    m_Update = true;
}

void NPanelCombineRewardGui::Update() {
    if (m_Update) {
        // The flag is lowered before the drawing, so a SetReward that arrives during it is kept
        // for the next Update.
        m_Update = false;
        UpdateGui();
    }
}

std::vector<NPanelCombineRewardGui::RewardItemDataInfo> NPanelCombineRewardGui::ConvertReward() const {
    std::vector<RewardItemDataInfo> entries;
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (const NetRewardData& reward : m_Rewards) {
        if (!IsShown(reward.RewardReposit) || !data) {
            continue;
        }
        std::shared_ptr<const NItemData> row = data->FindItemData(reward.RewardIndex);
        if (!row) {
            continue;
        }
        auto same = std::find_if(entries.begin(), entries.end(), [&reward](const RewardItemDataInfo& e) {
            return e.itemIndex == reward.RewardIndex;
        });
        // Count items of one index are added up, others keep an entry each: a count item paid as 5
        // and 3 becomes one entry of 8, while two equal swords stay two. A merged entry keeps the
        // first reward's exclusive value.
        if (row->IsCountItem() && same != entries.end()) {
            same->itemCount += reward.RewardCount;
        } else {
            entries.push_back({reward.RewardIndex, reward.RewardCount, reward.exclusive_card});
        }
    }
    return entries;
}

eng::SceneObject* NPanelCombineRewardGui::TakeRow() {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid) {
        return nullptr;
    }
    eng::SceneObject* row = NGuiBase::GetUnActiveChild<NUpdateItemInfo>(&grid->Owner());
    if (!row && m_Child) {
        row = NGuiBase::AddChild(&grid->Owner(), *m_Child, false);
    }
    if (row) {
        // The row must be active before the next call, or GetUnActiveChild would return it again
        // and the next entry would overwrite this one.
        row->SetActive(true);
    }
    return row;
}

void NPanelCombineRewardGui::ShowInRow(eng::SceneObject& row, const std::shared_ptr<const NItemData>& data,
                                       std::uint32_t count, std::uint32_t exclusive) {
    auto* view = row.GetComponentInChildren<NUpdateItemInfo>(true);
    if (!view) {
        return;
    }
    // The name type is set on every use, because a reused row may have shown the other kind of
    // item before.
    view->m_NameType = data->IsCountItem() ? NUpdateItemInfo::NamePrintType::NameCount
                                           : NUpdateItemInfo::NamePrintType::NameOnly;
    view->SetItem_Inst(MakeItem(data, count, exclusive));
}

void NPanelCombineRewardGui::AddGui(const NItemData* item_data, std::uint32_t count) {
    if (!item_data || !m_Grid) {
        return;
    }
    if (eng::SceneObject* row = TakeRow()) {
        // The caller's pointer carries no ownership, so the row is copied into a shared one that
        // the instance can hold.
        ShowInRow(*row, std::make_shared<const NItemData>(*item_data), count, 0);
    }
}

void NPanelCombineRewardGui::UpdateGui() {
    if (m_Rewards.empty()) {
        return;
    }
    const std::vector<RewardItemDataInfo> entries = ConvertReward();
    if (entries.empty()) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The merged entries are counted, not the rewards, so two stacks of one count item still use
    // the large view.
    if (entries.size() == 1) {
        if (m_ScrollGroup) {
            m_ScrollGroup->SetActive(false);
        }
        if (!m_SingleInfo) {
            return;
        }
        m_SingleInfo->Owner().SetActive(true);
        std::shared_ptr<const NItemData> row = data ? data->FindItemData(entries[0].itemIndex) : nullptr;
        // With no data row the view is given a null item instead of keeping the one shown before.
        m_SingleInfo->SetItem_Inst(row ? MakeItem(row, entries[0].itemCount, entries[0].itemExclusive)
                                       : nullptr);
        return;
    }
    if (m_SingleInfo) {
        m_SingleInfo->Owner().SetActive(false);
    }
    if (m_ScrollGroup) {
        m_ScrollGroup->SetActive(true);
    }
    for (const RewardItemDataInfo& entry : entries) {
        std::shared_ptr<const NItemData> row = data ? data->FindItemData(entry.itemIndex) : nullptr;
        if (!row) {
            continue;
        }
        if (eng::SceneObject* object = TakeRow()) {
            ShowInRow(*object, row, entry.itemCount, entry.itemExclusive);
        }
    }
    if (m_Grid) {
        // The cells are placed first and the scroll is reset after, since the scroll's start
        // depends on where the cells lie.
        m_Grid->Reposition();
    }
    if (m_ScrollView) {
        m_ScrollView->ResetPosition();
    }
}
