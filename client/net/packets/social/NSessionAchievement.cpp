/*
 * Claims achievement rewards, asks the server to force certain achievements complete, and requests
 * and stores the achievement list. The store's methods check whether a request is allowed and then
 * start a session task that sends it. Dirty_Reward is the gate for claims:
 * Request_TakeAchievementReward closes it, and both the success and the failure callback open it
 * again. A successful claim first applies the rewards, then informs the screens, and changes scene
 * last.
 */
#include "client/gui/NManagerBase.h"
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
#include "client/data/NAchieveDetailData.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/platform/GameServicesKit.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"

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

// The query hook may be unset, which counts as None. With None the shop's earlier LotteryFrom
// stays as it was.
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
    // Besides choosing a scene, this appends the hero or item to the shop's try list, so it is not
    // a plain query and should run once a claim. It searches the inventories by guid, which is why
    // the caller applies the rewards first.
    NShopInven& shop = NShopInven::Instance();
    auto card = std::find_if(packages.begin(), packages.end(), [](const NetRewardData& r) {
        return r.RewardReposit == NRewardReposit::CardInven;
    });
    if (card != packages.end()) {
        // A card entry whose hero is not found does not end the search: the item entries are tried
        // next.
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
        // Items are looked up by the guid as text, 42 as "42", while heroes are looked up by the
        // number.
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
    // The erase below forms begin() + 1, which is not valid on an empty vector.
    if (takes.empty()) {
        co_return;
    }
    // One step a claim: the wire carries one index, and only it is redrawn.
    takes.erase(takes.begin() + 1, takes.end());
    // Shared ownership keeps the packet alive for the success callback, which holds a copy of the
    // pointer and reads the answer from it. The task does not wait for that answer; it ends after
    // Send.
    auto packet = std::make_shared<WebPacket::TakeAchievementReward>();
    packet->SendPacket().achievementIndex = takes.front();
    packet->Send(
        [packet, takes, isExceeding] {
            // The gate opens before the rest of the handling, so hooks run below may already start
            // the next claim.
            if (NAchieveInven* achievements = NAchieveInven::sm_Instance.Get()) {
                achievements->Dirty_Reward = true;
            }
            NDataManager* data = NDataManager::sm_Instance.Get();
            const auto row = data ? data->FindAchieveDataMap(static_cast<int>(takes.front())) : nullptr;
            // The row's reward way decides whether this claim went to the post. An index with no
            // row counts as not by post.
            const bool isRewardPost = row && row->m_RewardWay == NAchieveRewardWay::Post;
            const std::vector<NetRewardData>& packages = packet->RecvPacket().packages;
            if (!packages.empty()) {
                // Must come before Present, which looks for the new hero or item among those the
                // player holds.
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
            // The last argument tells listeners that a scene change follows. It is true when there
            // is something to present and a manager to change the scene.
            NSocialReplyHooks::OnAchievementRewardTaken.Run(takes, packages, isExceeding, isRewardPost,
                                                            presentation && manager);
            NSocialReplyHooks::OnEventInfoChanged.Run();
            if (presentation && manager) {
                // Comes after the hooks, so the current scene's screens have had their update
                // before it is left.
                manager->ChangeSceneNotify(*presentation);
            }
        },
        [] {
            // Without this a failed claim would leave the gate shut, and later calls of
            // Request_TakeAchievementReward would return false.
            if (NAchieveInven* achievements = NAchieveInven::sm_Instance.Get()) {
                achievements->Dirty_Reward = true;
            }
        });
}

// An id of 0 sends nothing. The success callback is empty, so a good answer changes nothing here.
eng::Task NSession::Process_AchievementForceComplete(std::uint32_t id) {
    if (id == 0) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::AchievementForceComplete>();
    packet->SendPacket().achievementId = id;
    packet->Send([] {});
}

// The achievement store's requests: the store is below the session (client/model), so they are defined here.

namespace {

// The current step's row of the instance, or null past its steps.
const NAchieveData::DetailStep* CurrentStep(const NAchieveInven::AchieveInstance& instance) {
    // Step() counts from 0: with three steps, 0 to 2 have a row and 3 gives null.
    if (!instance.m_Data || instance.Step() >= instance.m_Data->m_DetailStep.size()) {
        return nullptr;
    }
    return &instance.m_Data->m_DetailStep[instance.Step()];
}

}  // namespace

// Gathers the claimable entries and starts one claim. If three are complete and the first does not
// fit the inventory, takes holds the second and third and isExceeding is true; the task then sends
// the second alone. True means a task was started, not that the reward arrived.
bool NAchieveInven::Request_TakeAchievementReward(const std::vector<const AchieveInstance*>& array) {
    NSession* session = NSession::Existing();
    if (!Dirty_Reward || !session) {
        return false;
    }
    std::vector<std::uint32_t> takes;
    bool isExceeding = false;
    for (const AchieveInstance* instance : array) {
        if (!instance || !instance->m_Data || instance->State() != NAchieveState::Complete) {
            continue;
        }
        const NAchieveData::DetailStep* step = CurrentStep(*instance);
        const bool byPost = instance->m_Data->m_RewardWay == NAchieveRewardWay::Post;
        // Space is checked for rewards that do not go by post. An entry without a current step or
        // reward data has nothing to measure and is kept.
        if (!byPost && step && step->m_RewardData &&
            NUserInstance::CheckRepositAvailableSpace(step->m_RewardData.get()) != WebResultCode::OK) {
            isExceeding = true;
            continue;
        }
        takes.push_back(static_cast<std::uint32_t>(instance->m_Data->m_AchieveDataIndex));
    }
    // Returns before the gate is closed, since no callback would come to open it again. A caller
    // gets the same false when every reward was too large for the space left.
    if (takes.empty()) {
        return false;
    }
    // Closed before the task starts, so a second call made while the claim is under way is
    // refused.
    Dirty_Reward = false;
    session->StartTask(session->Process_TakeAchievementReward(std::move(takes), isExceeding));
    return true;
}

// Sends the request for a complete achievement whose current step is of type Survey or
// Deck_Strength; others are refused. The null tests come first because the type is read through
// the step's detail data.
bool NAchieveInven::TrySend_AchievementForceComplete(const AchieveInstance& instance) {
    NSession* session = NSession::Existing();
    const NAchieveData::DetailStep* step = CurrentStep(instance);
    if (!session || !instance.Unit || instance.State() != NAchieveState::Complete || !step ||
        !step->m_DetailData) {
        return false;
    }
    const NAchieveDetailType type = step->m_DetailData->m_DetailType;
    if (type != NAchieveDetailType::Survey && type != NAchieveDetailType::Deck_Strength) {
        return false;
    }
    // Uses the id from the server's unit, which the test above has shown to be present.
    session->StartTask(session->Process_AchievementForceComplete(instance.Unit->id));
    return true;
}

// Asks at most once per server day unless m_Dirty is set. A list asked for yesterday is asked for
// again today even if nothing marked it dirty.
bool NAchieveInven::Request_AchieveList(bool bForeTuto) {
    NSession* session = NSession::sm_Session();
    const eng::DateTime today = NSession::ServerNow().Date();
    if (!session || (!m_Dirty && m_LastListDate == today)) {
        return false;
    }
    // Both marks are set before the task runs, so a repeated call does not start a second request
    // while the first is pending.
    m_Dirty = false;
    m_LastListDate = today;
    session->StartTask(session->Process_AchieveList(bForeTuto), "Process_AchieveList");
    return true;
}

void NAchieveInven::Recv_AchieveList(const std::vector<AchievementParser::Achievement::Unit>& units) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (const AchievementParser::Achievement::Unit& unit : units) {
        const int id = static_cast<int>(unit.id);
        // Creates the entry when the id is new. Entries whose ids are not in the received list are
        // left untouched.
        AchieveInstance& instance = m_Achieves[id];
        // The data row is looked up until one is found and is then kept; an entry without a row
        // gets another try with the next list.
        if (!instance.m_Data && data) {
            instance.m_Data = data->FindAchieveDataMap(id);
        }
        // Must be read before the unit is replaced, or the old state is lost. Comparing the two
        // pushes an achievement when it turns Complete and not again when a later list repeats it.
        const bool wasComplete = instance.State() == NAchieveState::Complete;
        instance.Unit = unit;
        if (!wasComplete && instance.State() == NAchieveState::Complete) {
            PushComplete(id, instance);
        }
    }
    NSession::SetSurvayEventflag(false);
    NSession::SetAdvSchoolflag(true);
}
