#include "client/data/NAchieveData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/items/NCostumeInven.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/WealthInfo.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NNotifyInven.h"
#include "client/base/NPartyTrackManager.h"
#include "engine/core/Log.h"
#include "engine/platform/GameServicesKit.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"

#include <optional>
#include <string>

namespace {

void UnlockPlatformAchievement(std::string_view key) {
    NAchieveInven::UnlockPlatformAchievement(key);
}

// The collection achievements whose progress counts owned hero and item kinds.
constexpr int kHeroCollectionAchieve = 30001;
constexpr int kItemCollectionAchieve = 40001;

// The collection total an achievement of the store stands at: the goals of its completed steps and the count
// of the current one; none without the achievement or its row.
std::optional<std::uint64_t> CollectionTotal(int id) {
    NAchieveInven* achieves = NAchieveInven::sm_Instance.Get();
    const NAchieveInven::AchieveInstance* instance = achieves ? achieves->FindAchieveInstances(id) : nullptr;
    if (!instance) {
        return std::nullopt;
    }
    std::shared_ptr<const NAchieveData> row = instance->m_Data;
    if (NDataManager* data = NDataManager::sm_Instance.Get(); !row && data) {
        row = data->FindAchieveDataMap(id);
    }
    if (!row) {
        return std::nullopt;
    }
    return NAchieveInven::ProgressTotal(*instance, row.get());
}

// Unlocks the platform achievements of a collection total in order (key + 50, 100, 500, 1000), each only once
// the one before it was reached; a total reaches a threshold when it is at least threshold + margin.
void UnlockCollectionAchievements(int id, std::uint64_t margin, const std::string& key) {
    if (const std::optional<std::uint64_t> total = CollectionTotal(id)) {
        NAchieveInven::UnlockPlatformAchievements(*total, {50, 100, 500, 1000}, margin, key);
    }
}

// Files a newly gained hero in the collection and the hero library; answers the hero's grade. A rewarded main
// hero of a kind the player did not own yet is kept for the battle result screen when the reward came in
// battle.
int JoinNewCard(NetCardInfo record, bool presentInBattle) {
    auto card = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(std::move(record)));
    card->newCard = true;
    const NCardData* row = card->CardData().get();
    if (presentInBattle && NUserInstance::InGameStage() && row &&
        card->IsMainCard() && !NCardTroopInven::TroopDic().FindCardInstByGroup(row->m_CardGroup)) {
        NCardTroopInven::AddCardNotifyList(card);
    }
    NCardTroopInven::TroopDic().TroopJoin(card);
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->UpdateExistedCard(card.get());
    }
    return row ? row->m_InitGrade : 0;
}

int ApplyCard(const NetRewardData& reward) {
    NetCardInfo record;
    record.card_seq = reward.RewardGuid;
    record.card_index = reward.RewardIndex;
    record.road_trial_hp_rate = 100;
    record.road_trial_mp_rate = 100;
    record.is_lock = reward.is_lock != 0 ? 1 : 0;
    return JoinNewCard(std::move(record), true);
}

// Announces, once each, the recipes the items now make (the notice itself follows the combine setting).
void AnnounceMakeableRecipes(NItemInven& inven) {
    inven.UpdateItemCombinePossibleList();
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    for (NItemInven::NItemCombineNotify& entry : inven.ItemCombinePossibleList) {
        if (entry.m_Notify) {
            continue;
        }
        entry.m_Notify = true;
        if (notices && entry.m_ItemCombine && entry.m_ItemCombine->m_ItemData) {
            notices->AddNotify(NNotifyInven::NNotifyType::ItemCombine,
                               entry.m_ItemCombine->m_ItemData->GetItemNameNS());
        }
    }
}

void ApplyItem(const NetRewardData& reward) {
    NItemInven& inven = NItemInven::Instance();
    if (std::shared_ptr<NItemInstance> item = inven.FindItemInst(std::to_string(reward.RewardGuid))) {
        item->BaseInfo().item_count = reward.FinalCount;
        item->SetExclusiveCard(reward.exclusive_card);
        AnnounceMakeableRecipes(inven);
        return;
    }
    auto record = std::make_shared<NItemInfo>();
    record->item_seq = reward.RewardGuid;
    record->item_index = reward.RewardIndex;
    record->item_count = reward.FinalCount;
    record->exclusive_card = reward.exclusive_card;
    auto item = std::make_shared<NItemInstance>(std::move(record));
    item->SetNewItem(true);
    item->SetIsLock(reward.is_lock != 0);
    inven.AddItemInst(std::move(item));
    AnnounceMakeableRecipes(inven);
}

void ApplyCostume(const NetRewardData& reward) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NCostumeData> row =
        data ? data->FindCostumeData(static_cast<int>(reward.RewardIndex)) : nullptr;
    if (row && NCostumeInven::sm_Instance) {
        NCostumeInven::sm_Instance->SetCostumeData(static_cast<std::uint32_t>(row->m_CardGroup),
                                                   static_cast<std::uint32_t>(row->m_CostumeIndex));
    }
}

// The 32-bit counter a repository sets to the reward's final total; null for gold (64-bit, set apart) and the
// repositories that are no counter.
using CounterSetter = void (NUserInstance::*)(std::uint32_t);
CounterSetter CounterOf(NRewardReposit reposit) {
    switch (reposit) {
        case NRewardReposit::RubyInven:
            return &NUserInstance::SetRuby;
        case NRewardReposit::FlagInven:
            return &NUserInstance::SetFlag;
        case NRewardReposit::CrystalInven:
            return &NUserInstance::SetCrystal;
        case NRewardReposit::DiamondInven:
            return &NUserInstance::SetDiamond;
        case NRewardReposit::HonorInven:
            return &NUserInstance::SetHonor;
        case NRewardReposit::DaggerInven:
            return &NUserInstance::SetDagger;
        case NRewardReposit::LightKeyInven:
            return &NUserInstance::SetTowerKey;
        case NRewardReposit::SkullInven:
            return &NUserInstance::SetSkulStamina;
        case NRewardReposit::ScalesInven:
            return &NUserInstance::SetScales;
        case NRewardReposit::SealInven:
            return &NUserInstance::SetSeal;
        case NRewardReposit::TrophyInven:
            return &NUserInstance::SetTrophy;
        case NRewardReposit::Scales2Inven:
            return &NUserInstance::SetScales2;
        case NRewardReposit::Scales3Inven:
            return &NUserInstance::SetScales3;
        default:
            return nullptr;
    }
}

}  // namespace

void NUserInstance::ApplyRewardDatas(const std::vector<NetRewardData>* reward_array) {
    if (!reward_array) {
        return;
    }
    int cardCount = 0;
    int grade6Count = 0;
    int itemCount = 0;
    for (const NetRewardData& reward : *reward_array) {
        NUserInstance* user = sm_Instance.Get();
        if (reward.RewardReposit == NRewardReposit::GoldInven) {
            if (user) {
                user->SetGold(static_cast<std::int64_t>(reward.FinalCount));
            }
            continue;
        }
        if (CounterSetter setter = CounterOf(reward.RewardReposit)) {
            if (user) {
                (user->*setter)(reward.FinalCount);
            }
            continue;
        }
        switch (reward.RewardReposit) {
            case NRewardReposit::CardInven:
                ++cardCount;
                if (ApplyCard(reward) == 6) {
                    ++grade6Count;
                }
                break;
            case NRewardReposit::ItemInven:
                ApplyItem(reward);
                ++itemCount;
                break;
            case NRewardReposit::AccountExpInven:
                if (user) {
                    user->ApplyAccountExp(reward.RewardCount);
                }
                break;
            case NRewardReposit::CostumeInven:
                ApplyCostume(reward);
                break;
            case NRewardReposit::CardExpInven:
            case NRewardReposit::ItemInvenFromTrade:
            case NRewardReposit::MileageInven:
                break;
            default:
                eng::Log::Error("Unkown Reposit Type : {}", eng::EnumName(reward.RewardReposit));
                break;
        }
    }
    UpdateAchievement(cardCount, grade6Count, itemCount);
}

void NUserInstance::ApplyRewardCard(NetCardInfo* newNetCardInfo) {
    if (!newNetCardInfo) {
        return;
    }
    // The composed hero arrives whole; only its road-trial rates start full (the caller's record too).
    newNetCardInfo->road_trial_hp_rate = 100;
    newNetCardInfo->road_trial_mp_rate = 100;
    const int grade = JoinNewCard(*newNetCardInfo, false);
    UpdateAchievement(1, grade == 6 ? 1 : 0, 0);
}

void NUserInstance::UpdateAchievement(int nGetCardCnt, int nGetCard6Grade, int nGetItemCnt) {
    if (nGetCardCnt >= 1) {
        UnlockCollectionAchievements(kHeroCollectionAchieve, 0, "achievement.heroCollection");
    }
    if (nGetCard6Grade >= 1) {
        const int grade6 = NCardTroopInven::TroopDic().Have6GradeCard();
        if (grade6 >= 1) {
            UnlockPlatformAchievement("achievement.grade6Card1");
        }
        if (grade6 >= 5) {
            UnlockPlatformAchievement("achievement.grade6Card5");
        }
    }
    if (nGetItemCnt >= 1) {
        // The item totals count from one past each threshold.
        UnlockCollectionAchievements(kItemCollectionAchieve, 1, "achievement.itemCollection");
    }
    if (nGetCardCnt >= 1) {
        if (NCollectionInven* collection = NCollectionInven::sm_Instance.Get()) {
            collection->UpdateNewCollection();
        }
    }
    if (nGetItemCnt >= 1) {
        NItemInven::Instance().UpdateItemCombinePossibleList();
    }
    sm_OnAchievementUpdated.Run();
}

void NUserInstance::ApplyAccountExp(std::uint32_t gained) {
    const int oldLevel = UserLevel();
    SetUserExp(UserExp() + gained);
    const int newLevel = UserLevel();
    if (newLevel - oldLevel < 1) {
        return;
    }
    NAchieveInven* achieves = NAchieveInven::sm_Instance.Get();
    if (!achieves) {
        return;
    }
    achieves->UpdateAchieveCondition(NAchieveDetailType::Account_LevelUp, 0,
                                     static_cast<std::uint32_t>(newLevel - oldLevel));
    m_NotifyUserLevel = true;
    if (NNotifyInven* notices = NNotifyInven::sm_Instance.Get()) {
        notices->AddNotify(NNotifyInven::NNotifyType::UserLevelUp, "");
    }
    if (WealthInfo* crystal = GetWealthInfo(WealthType::Crystal)) {
        crystal->SetAutoChargeMaxCount(CrystalAutoChargeCount());
    }
    if (newLevel == 5) {
        NPartyTrackManager::SendCustomEvent(NPartyTrackManager::NPTE::account_level, 5);
    }
    // Each account-level achievement is offered once its level is reached; the platform skips known ones.
    for (int threshold : {5, 15, 30, 40}) {
        if (threshold <= newLevel) {
            UnlockPlatformAchievement("achievement.accountLevel" + std::to_string(threshold));
        }
    }
}

void NUserInstance::UpdateExistedCard(const NCardInstance* card) {
    if (!card || m_Dirty_ExistedCard) {
        return;
    }
    if (!ExistedCardData) {
        ExistedCardData.emplace();
    }
    auto [entry, added] =
        ExistedCardData->try_emplace(card->CardIndex(), NCardLIbraryInfo{card->CardIndex(), false});
    // Once a hero of the kind has reached the top level the mark stays, whatever later heroes of it are.
    if (!entry->second.is_max_level) {
        entry->second.is_max_level =
            card->Level() >= static_cast<int>(NConstantsCS::Restriction::MaxCardLevel);
    }
}
