/*
 * Turns the rewards in NSurvivalInven's m_RewardList into item entries of the result's scroll
 * list. Each reward is first matched to an item row, then wrapped in a temporary item instance
 * that carries the count for the slot to show. Rewards without such a row are passed over.
 */
#include "client/modes/survival/NSurvivalRewardGui.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/modes/NSurvivalInven.h"
#include "engine/core/SceneObject.h"

namespace {

// The item row a reward is listed as; none for heroes, experience, keys and the like.
std::shared_ptr<const NItemData> SurvivalShownItem(const NetRewardData& reward) {
    using R = NRewardReposit;
    switch (reward.RewardReposit) {
        case R::ItemInven: {
            NDataManager* data = NDataManager::sm_Instance.Get();
            // An item reward's index is the item's own data id; without the data manager the
            // reward gets no row.
            return data ? data->FindItemData(static_cast<int>(reward.RewardIndex)) : nullptr;
        }
        case R::GoldInven:
        case R::RubyInven:
        case R::FlagInven:
        case R::CrystalInven:
        case R::DiamondInven:
        case R::HonorInven:
        case R::ScalesInven:
        case R::SealInven:
        case R::TrophyInven:
        case R::Scales2Inven:
        case R::Scales3Inven:
            // Wealth is looked up by its kind, so RewardIndex plays no part here.
            return NConstants::GetWealthData(reward.RewardReposit);
        default:
            return nullptr;
    }
}

}  // namespace

void NSurvivalRewardGui::UpdateRewardData() {
    if (const NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get()) {
        for (const NetRewardData& reward : survival->m_RewardList) {
            std::shared_ptr<const NItemData> row = SurvivalShownItem(reward);
            if (!row) {
                continue;
            }
            auto item = std::make_shared<NItemInstance>(row);
            // The data row describes the item alone; how many were won is set on the instance.
            item->BaseInfo().item_count = reward.RewardCount;
            eng::SceneObject* entry = AddItem(m_prefabItem, false);
            if (NUpdateItemInfo* slot = entry ? entry->GetComponent<NUpdateItemInfo>() : nullptr) {
                entry->SetActive(true);
                slot->SetItem_Inst(item);
            }
        }
    }
    // Laid out once after the last entry, and also when none was added.
    ResetPosition();
}
