// The event store's reward preview: it draws with the hero and item widgets, so it lives with the event
// pages that use it.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NEventInven.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace {

// Accepts a null widget, so UpdateReward can switch either one without checking it first. The
// active flag belongs to the owning scene object, not to the component itself.
void ShowRewardWidget(eng::Component* widget, bool on) {
    if (widget) {
        widget->Owner().SetActive(on);
    }
}

}  // namespace

// Shows the reward through one of two widgets and puts the other away. An item row wins when both
// rows come back. Null reward data leaves both widgets as they were, while data that yields
// neither row empties and hides both. Either widget pointer may be null.
void NEventInven::UpdateReward(NUpdateCardInstInfo* rewardCard, NUpdateItemInfo* rewardItem,
                               const NRewardData* rewardData) {
    if (!rewardData) {
        return;
    }
    std::shared_ptr<const NCardData> cardRow;
    std::shared_ptr<const NItemData> itemRow;
    int count = 1;
    // The rows and the count are filled in by reference; the count stays 1 unless the call changes
    // it.
    NDataManager::GetRewardRepresentative(rewardData, cardRow, itemRow, count);
    if (itemRow) {
        if (rewardCard) {
            // Emptied as well as hidden, so the hero of an earlier reward does not linger in the
            // widget.
            rewardCard->InitCardInfo();
        }
        ShowRewardWidget(rewardCard, false);
        if (rewardItem) {
            auto shown = std::make_shared<NItemInstance>(itemRow);
            shown->SetItemCount(count);
            // Enhancement materials name their grade too; every other type by the shared reward-slot rule.
            rewardItem->m_NameType = itemRow->m_ItemType == NItemType::MaterialEnhance
                                         ? NUpdateItemInfo::NamePrintType::GradeNameCount
                                         : NUpdateItemInfo::RewardNameTypeOf(itemRow->m_ItemType);
            ShowRewardWidget(rewardItem, true);
            // The naming rule and this flag are set before the instance is handed over, so any
            // drawing done by SetItem_Inst finds them in place.
            rewardItem->m_bTextValue = true;
            rewardItem->SetItem_Inst(shown);
        }
    } else if (cardRow) {
        if (rewardItem) {
            rewardItem->InitItemInfo();
        }
        ShowRewardWidget(rewardItem, false);
        ShowRewardWidget(rewardCard, true);
        if (rewardCard) {
            rewardCard->SetCard_Data(cardRow);
        }
    } else {
        if (rewardItem) {
            rewardItem->InitItemInfo();
        }
        if (rewardCard) {
            rewardCard->InitCardInfo();
        }
        ShowRewardWidget(rewardItem, false);
        ShowRewardWidget(rewardCard, false);
    }
}
