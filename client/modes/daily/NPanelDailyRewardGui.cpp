#include "client/modes/daily/NPanelDailyRewardGui.h"

#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

#include <fmt/format.h>

NPanelDailyRewardGui::Slot NPanelDailyRewardGui::SlotOf(const NetRewardData& reward) {
    using R = NRewardReposit;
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
    eng::SceneObject* entry =
        eng::SceneObject::Create(fmt::format("Reward_{}", grid->Owner().ChildCount()), &grid->Owner());
    std::string name;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (slot == Slot::Hero) {
        const auto card = data ? data->FindCardData(static_cast<int>(reward.RewardIndex)) : NRowRef<NCardData>();
        name = card ? fmt::format("card {}", reward.RewardIndex) : "";
    } else if (slot == Slot::HiddenHero) {
        name = "hidden hero";
    } else {
        const int index = slot == Slot::Item ? static_cast<int>(reward.RewardIndex)
                                             : NConstants::GetWealthDataIndex(reward.RewardReposit);
        const auto item = data ? data->FindItemData(index) : NRowRef<NItemData>();
        name = item ? item->m_ItemName : fmt::format("item {}", index);
    }
    NMessageBoxSlots::AddLabel(*entry, "TxName", 20.0f)->SetText(name);
    if (slot == Slot::Item || slot == Slot::Wealth) {
        NMessageBoxSlots::AddLabel(*entry, "TxCount", -20.0f)->SetText(fmt::format("x{}", reward.RewardCount));
    }
    if (reward.RewardWay == NRewardWay::First) {
        eng::SceneObject::Create("FirstClearSign", entry);
    }
}
