/*
 * Turns the raid store's pending reward list into item slots in a scroll list. Each reward is
 * resolved to an item row by ShownItem, wrapped in a new item instance with the reward's count and
 * shown in an added entry. The list is emptied at the end, so a second call finds nothing to add.
 */
#include "client/modes/raid/NRaidResultRewardGui.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/modes/NRaidInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <fmt/format.h>

// For the currency repositories the item type alone decides and RewardIndex is not read; any other
// repository is looked up by that index. Without a data manager the result is null, which the
// caller skips.
std::shared_ptr<const NItemData> NRaidResultRewardGui::ShownItem(const NetRewardData& reward) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    using R = NRewardReposit;
    switch (reward.RewardReposit) {
        case R::GoldInven:
            return data->FindItemDataByType(NItemType::Gold);
        case R::RubyInven:
            return data->FindItemDataByType(NItemType::Ruby);
        case R::CrystalInven:
            return data->FindItemDataByType(NItemType::Crystal);
        case R::DiamondInven:
            return data->FindItemDataByType(NItemType::Diamond);
        case R::HonorInven:
            return data->FindItemDataByType(NItemType::Honor);
        case R::ScalesInven:
            return data->FindItemDataByType(NItemType::Scales);
        case R::SealInven:
            return data->FindItemDataByType(NItemType::Seal);
        case R::TrophyInven:
            return data->FindItemDataByType(NItemType::Trophy);
        case R::Scales2Inven:
            return data->FindItemDataByType(NItemType::Scales2);
        case R::Scales3Inven:
            return data->FindItemDataByType(NItemType::Scales3);
        default:
            return data->FindItemData(static_cast<int>(reward.RewardIndex));
    }
}

void NRaidResultRewardGui::UpdateRewardData() {
    NRaidInven* raids = NRaidInven::sm_Instance.Get();
    if (raids) {
        for (const NetRewardData& reward : raids->m_RewardList) {
            std::shared_ptr<const NItemData> row = ShownItem(reward);
            // A reward with no item row is passed over before an entry is added, so it leaves no
            // empty slot.
            if (!row) {
                continue;
            }
            auto item = std::make_shared<NItemInstance>(row);
            item->BaseInfo().item_count = reward.RewardCount;
            eng::SceneObject* entry = AddItem(m_prefabItem, false);
            NUpdateItemInfo* slot = entry ? entry->GetComponent<NUpdateItemInfo>() : nullptr;
            if (!slot) {
                continue;
            }
            entry->SetActive(true);
            slot->SetItem_Inst(item);
            // The label is optional: a count of 5 reads X5, and a slot without the label still
            // shows its item.
            if (eng::GuiLabel* count = slot->TxCount.Get()) {
                count->SetText(fmt::format("X{}", reward.RewardCount));
            }
            if (eng::GuiLabel* grade = slot->TxGrad.Get()) {
                grade->SetText("");
            }
        }
    }
    ResetPosition();
    // Consumed by the first panel that shows it, empty or not.
    if (raids) {
        // Cleared after the loop, which reads the rewards by reference from this same list.
        // Rewards that were skipped above are dropped with the rest.
        raids->m_RewardList.clear();
    }
}
