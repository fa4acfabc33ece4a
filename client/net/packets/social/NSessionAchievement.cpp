#include "client/app/NManagerBase.h"
#include "client/data/NAchieveData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NPostInven.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/net/packets/social/WebPacketAchievementForceComplete.h"
#include "client/net/packets/social/WebPacketTakeAchievementReward.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Equipment and the lottery boxes open in the item lottery scene.
bool IsPresentedItem(NItemType type) {
    using T = NItemType;
    static constexpr T kTypes[] = {T::Weapon,
                                   T::Armor,
                                   T::Gloves,
                                   T::Shose,
                                   T::Ring,
                                   T::Necklace,
                                   T::HighCardLottery,
                                   T::HighItemLottery,
                                   T::NorCardLottery,
                                   T::NorItemLottery,
                                   T::ChoiceItemLottery,
                                   T::ChoiceCardLottery,
                                   T::PeriodChoiceCardLottery,
                                   T::AttendChoiceCardLottery,
                                   T::PeriodChoiceItemLottery,
                                   T::PeriodCardLottery,
                                   T::PeriodItemLottery};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

void SetLotteryOrigin(NShopInven& shop) {
    const InLotteryForm from = NSocialReplyHooks::AchievementLotteryOriginQuery
                                   ? NSocialReplyHooks::AchievementLotteryOriginQuery()
                                   : InLotteryForm::None;
    if (from != InLotteryForm::None) {
        shop.LotteryFrom = from;
    }
}

// The scene that presents the claim's first hero, or else its first equipment or box; none when neither is
// held.
std::optional<NSceneStage> Present(const std::vector<NetRewardData>& packages) {
    NShopInven& shop = NShopInven::Instance();
    auto card = std::find_if(packages.begin(), packages.end(), [](const NetRewardData& r) {
        return r.RewardReposit == NRewardReposit::CardInven;
    });
    if (card != packages.end()) {
        if (std::shared_ptr<NCardInstance> hero =
                NCardTroopInven::TroopDic().FindCardInst(card->RewardGuid)) {
            shop.m_TryShopCards.push_back(hero);
            SetLotteryOrigin(shop);
            return NSceneStage::SceneStage_Lottery;
        }
    }
    auto entry = std::find_if(packages.begin(), packages.end(), [](const NetRewardData& r) {
        return r.RewardReposit == NRewardReposit::ItemInven;
    });
    if (entry != packages.end()) {
        std::shared_ptr<NItemInstance> item =
            NItemInven::Instance().FindItemInst(std::to_string(entry->RewardGuid));
        if (item && IsPresentedItem(item->GetItemType())) {
            shop.m_TryShopItems.push_back(item);
            SetLotteryOrigin(shop);
            return NSceneStage::SceneStage_ItemLottery;
        }
    }
    return std::nullopt;
}

}  // namespace

eng::Task NSession::Process_TakeAchievementReward(std::vector<std::uint32_t> takes, bool isExceeding) {
    if (takes.empty()) {
        co_return;
    }
    // One step a claim: the wire carries one index, and only it is redrawn.
    takes.erase(takes.begin() + 1, takes.end());
    auto packet = std::make_shared<WebPacket::TakeAchievementReward>();
    packet->SendPacket().achievementIndex = takes.front();
    packet->Send(
        [packet, takes, isExceeding] {
            if (NAchieveInven* achievements = NAchieveInven::sm_Instance.Get()) {
                achievements->Dirty_Reward = true;
            }
            NDataManager* data = NDataManager::sm_Instance.Get();
            const auto row = data ? data->FindAchieveDataMap(static_cast<int>(takes.front())) : nullptr;
            const bool isRewardPost = row && row->m_RewardWay == NAchieveRewardWay::Post;
            const std::vector<NetRewardData>& packages = packet->RecvPacket().packages;
            if (!packages.empty()) {
                NUserInstance::ApplyRewardDatas(&packages);
            }
            // The post list and the screens are brought up to date before a presentation leaves the scene.
            if (NPostInven* post = NPostInven::sm_Instance.Get(); post && isRewardPost) {
                post->PostDirty = true;
                post->NewPostFromServer = true;
            }
            NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
            const std::optional<NSceneStage> presentation =
                packages.empty() ? std::nullopt : Present(packages);
            NSessionHooks::OnWalletChanged.Run();
            NSocialReplyHooks::OnAchievementRewardTaken.Run(takes, packages, isExceeding, isRewardPost,
                                                            presentation && manager);
            NSocialReplyHooks::OnEventInfoChanged.Run();
            if (presentation && manager) {
                manager->ChangeSceneNotify(*presentation);
            }
        },
        [] {
            if (NAchieveInven* achievements = NAchieveInven::sm_Instance.Get()) {
                achievements->Dirty_Reward = true;
            }
        });
}

eng::Task NSession::Process_AchievementForceComplete(std::uint32_t id) {
    if (id == 0) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::AchievementForceComplete>();
    packet->SendPacket().achievementId = id;
    packet->Send([] {});
}
