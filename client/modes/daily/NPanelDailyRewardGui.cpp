/*
 * Turns the rewards of a daily battle into entries of the panel's list. ShowRewardEntry takes one
 * reward at a time, SlotOf decides from its destination and the way it was won how it is drawn,
 * and AddSlot creates that slot from a template and fills it. Rewards that SlotOf maps to None
 * leave no trace in the list.
 */
#include "client/modes/daily/NPanelDailyRewardGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"


NPanelDailyRewardGui::Slot NPanelDailyRewardGui::SlotOf(const NetRewardData& reward) {
    using R = NRewardReposit;
    // Kept as a number for the gold case, which tests bits: a way containing Clear or Drop is
    // caught even when combined with others. The hero case compares the whole value instead, so a
    // combined way there gives no entry.
    const auto way = static_cast<int>(reward.RewardWay);
    switch (reward.RewardReposit) {
        case R::CardInven:
            if (reward.RewardWay == NRewardWay::Clear || reward.RewardWay == NRewardWay::First) {
                return Slot::Hero;
            }
            return reward.RewardWay == NRewardWay::Drop ? Slot::HiddenHero : Slot::None;
        case R::ItemInven:
            return Slot::Item;
        case R::GoldInven:
            // Clear and drop gold stand in the panel's gold breakdown.
            return (way & (static_cast<int>(NRewardWay::Clear) | static_cast<int>(NRewardWay::Drop))) != 0
                       ? Slot::None
                       : Slot::Wealth;
        case R::RubyInven:
        case R::CrystalInven:
        case R::HonorInven:
        case R::ScalesInven:
        case R::SealInven:
        case R::TrophyInven:
        case R::Scales2Inven:
        case R::Scales3Inven:
            return Slot::Wealth;
        default:
            return Slot::None;
    }
}

void NPanelDailyRewardGui::ShowRewardEntry(const NetRewardData& reward) {
    const Slot slot = SlotOf(reward);
    if (slot != Slot::None) {
        AddSlot(reward, slot);
    }
}

void NPanelDailyRewardGui::AddSlot(const NetRewardData& reward, Slot slot) {
    eng::GuiGrid* grid = m_Grid.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    eng::SceneObject* entry = nullptr;
    if (slot == Slot::Hero) {
        // Without the data tables, the card row or the template, the hero is skipped before
        // anything is added, so no empty slot remains in the list.
        const auto card = data ? data->FindCardData(static_cast<int>(reward.RewardIndex)) : NRowRef<NCardData>();
        if (!m_RewardCardPrefab || !card) {
            return;
        }
        entry = NGuiBase::AddChild(&grid->Owner(), *m_RewardCardPrefab, false);
        if (NUpdateCardInstInfo* widget = entry ? entry->GetComponent<NUpdateCardInstInfo>() : nullptr) {
            widget->SetCard_Data(std::shared_ptr<const NCardData>(card));
        }
    } else if (slot == Slot::HiddenHero) {
        if (!m_RewardHideCardPrefab) {
            return;
        }
        entry = NGuiBase::AddChild(&grid->Owner(), *m_RewardHideCardPrefab, false);
    } else {
        if (!m_RewardItemPrefab) {
            return;
        }
        // The slot widget draws item instances only, so a record is made up for it. An item brings
        // its own index and sequence number; a currency gets the index of the item row that stands
        // for it and no sequence number.
        auto record = std::make_shared<NItemInfo>();
        if (slot == Slot::Item) {
            record->item_index = reward.RewardIndex;
            record->item_seq = reward.RewardGuid;
        } else {
            record->item_index = static_cast<std::uint32_t>(NConstants::GetWealthDataIndex(reward.RewardReposit));
        }
        record->item_count = reward.RewardCount;
        entry = NGuiBase::AddChild(&grid->Owner(), *m_RewardItemPrefab, false);
        if (NUpdateItemInfo* widget = entry ? entry->GetComponent<NUpdateItemInfo>() : nullptr) {
            widget->SetItem_Inst(std::make_shared<NItemInstance>(record));
        }
    }
    // The sign becomes a child of the entry, so it moves with it in the grid. A hidden hero never
    // carries it, because SlotOf hides only heroes whose way is exactly Drop.
    if (entry && reward.RewardWay == NRewardWay::First && m_FirstClearSign) {
        NGuiBase::AddChild(entry, *m_FirstClearSign, false);
    }
}
