/*
 * Fetches, takes, sells, reads and sends posts, and holds the post store's own request methods.
 * Those methods check the session, the age of the list or the storage space, then start a session
 * coroutine; true means a request was started, not that it succeeded. The coroutine sends a
 * packet, and its callback applies the rewards, updates NPostInven and its counts, and runs the
 * hooks last. Ordinary posts and card posts share the flow but have separate lists, sequence
 * numbers, dirty marks and counts, told apart by the flag given to UpdateNetPostCount.
 */
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NPostInven.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/net/packets/social/WebPacketGetPostCardList.h"
#include "client/net/packets/social/WebPacketGetPostList.h"
#include "client/net/packets/social/WebPacketPostCardSell.h"
#include "client/net/packets/social/WebPacketPostCardTake.h"
#include "client/net/packets/social/WebPacketPostRead.h"
#include "client/net/packets/social/WebPacketPostSend.h"
#include "client/net/packets/social/WebPacketPostTake.h"
#include "client/net/packets/social/WebPacketPostTakeLottery.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <memory>

namespace {

void ApplyRewards(const std::vector<NetRewardData>& packages) {
    if (!packages.empty()) {
        NUserInstance::ApplyRewardDatas(&packages);
    }
}

}  // namespace

eng::Task NSession::Process_PostAllRequest(bool) {
    auto packet = std::make_shared<WebPacket::GetPostList>();
    if (NPostInven* post = NPostInven::sm_Instance.Get()) {
        // The last number held works as a cursor for the next page. Without a store the field
        // keeps the packet's own default.
        packet->SendPacket().lastPostSeq = post->LastPostSeq();
    }
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        bool advanced = false;
        if (NPostInven* post = NPostInven::sm_Instance.Get()) {
            // Read before the page is stored, as the comparison below needs the old value. If it
            // was 120 and the page raises it to 150, the hook gets the page's size; if it stays at
            // 120, the hook gets 0.
            const std::uint64_t last = post->LastPostSeq();
            post->OnRecvPostAllRequest_PostInven(reply.postList);
            post->UpdateNetPostCount(reply.postCnt, false);
            advanced = post->LastPostSeq() > last;
        }
        // A page that brought nothing new would be asked for again and again: only a page that moved the
        // last number on counts towards the next one.
        NSocialReplyHooks::OnPostListReceived.Run(advanced ? reply.postList.size() : 0);
    });
    co_return;
}

eng::Task NSession::Process_GetPostCardList(bool) {
    auto packet = std::make_shared<WebPacket::GetPostCardList>();
    if (NPostInven* post = NPostInven::sm_Instance.Get()) {
        // Card posts have their own cursor, and their hook carries no page size, so this reply
        // does not drive a request for a next page the way ordinary posts do.
        packet->SendPacket().lastPostSeq = post->LastPostCardSeq();
    }
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NPostInven* post = NPostInven::sm_Instance.Get()) {
            post->OnRecvPostAllRequest_PostCardInven(reply.postList);
            post->UpdateNetPostCount(reply.postCnt, true);
        }
        NSocialReplyHooks::OnPostCardListReceived.Run();
    });
    co_return;
}

eng::Task NSession::Process_PostTake(std::vector<std::uint64_t> guids, bool isExceeding, bool isLetter) {
    if (guids.empty()) {
        // An empty request ends here without a packet or a hook. This statement is also what makes
        // the function a coroutine, since the body has no other co_return: keep one if the check
        // is ever removed.
        co_return;
    }
    auto packet = std::make_shared<WebPacket::PostTake>();
    packet->SendPacket().postSeqList = std::move(guids);
    packet->Send([packet, isExceeding, isLetter] {
        const auto& reply = packet->RecvPacket();
        ApplyRewards(reply.packages);
        if (NPostInven* post = NPostInven::sm_Instance.Get()) {
            // The server's list of taken posts decides what leaves the store, not the list that
            // was asked for, so a post the server did not take stays in the box.
            post->OnRecvTakePost_PostInven(reply.takeSeqList);
            post->UpdateNetPostCount(reply.postCnt, false);
        }
        NSessionHooks::OnWalletChanged.Run();
        NSocialReplyHooks::OnPostTaken.Run(reply.takeSeqList, reply.packages, isExceeding, isLetter);
    });
}

namespace {

// A chosen lottery's gains are announced one by one; a random one's go to the lottery scene.
void PresentLotteryEntry(const NetRewardData& entry, bool chiose) {
    NShopInven& shop = NShopInven::Instance();
    NDataManager* data = NDataManager::sm_Instance.Get();
    switch (entry.RewardReposit) {
        case NRewardReposit::CardInven: {
            // The hero is looked up in the troop by guid, so the rewards must have been applied
            // before this function is called. A hero that is not found is neither shown nor
            // announced.
            std::shared_ptr<NCardInstance> hero = NCardTroopInven::TroopDic().FindCardInst(entry.RewardGuid);
            if (hero) {
                if (chiose) {
                    NNotice::OpenNotice(eng::TextFormat::Format("{0} {1}", hero->GetCardName(),
                                                                NUtil::Localize("Tag_Hero_Get_N_1")));
                } else {
                    shop.m_TryShopCards.push_back(hero);
                }
                const auto& row = hero->CardData();
                if (row && row->m_InitGrade >= NConstantsCS::Chat::BROADCAST_HERO_GRADE) {
                    NSocialReplyHooks::OnLotteryGainAnnounced.Run(chiose, true, entry.RewardIndex);
                }
                if (entry.expireType != NItemExpireType::None) {
                    hero->SetPeriodTime(entry.expireType, entry.expireDate);
                }
            }
            // Runs for chosen and random lotteries alike, and even when the hero was not found:
            // the pick kept in the post store is dropped, with -1 for no selection.
            if (NPostInven* post = NPostInven::sm_Instance.Get()) {
                post->m_PostInstanace.reset();
                post->m_SelectIdx = -1;
            }
            break;
        }
        case NRewardReposit::ItemInven: {
            std::shared_ptr<NItemInstance> item = NItemInven::Instance().FindItemInst(entry.RewardGuid);
            if (!item) {
                break;
            }
            if (chiose) {
                const std::string name = item->GetItemName();
                // The count is shown only from two up: one Sword reads "Sword", three read "Sword
                // x3".
                const std::string shown = entry.RewardCount < 2
                                              ? name
                                              : eng::TextFormat::Format("{0} x{1}", name, entry.RewardCount);
                NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Label_Item_Get"), shown));
            } else {
                // A copy is shown because the inventory's item carries its own count. With 12 held
                // after gaining 2, the scene's copy says 2, and the inventory still has 12.
                auto copy = std::make_shared<NItemInstance>(*item);
                copy->SetItemCount(static_cast<int>(entry.RewardCount));
                shop.m_TryShopItems.push_back(copy);
            }
            // An item is announced as a lottery's gain, picked or not.
            const auto& row = item->ItemData();
            if (row && row->IsEquipmentItem() && row->m_ItemGrade >= NConstantsCS::Chat::BROADCAST_ITEM_GRADE) {
                NSocialReplyHooks::OnLotteryGainAnnounced.Run(false, false, entry.RewardIndex);
            }
            if (entry.expireType != NItemExpireType::None) {
                item->SetPeriodTime(entry.expireType, entry.expireDate);
            }
            break;
        }
        // These kinds are listed so that they show nothing. Falling into the default case would
        // look their index up in the item table.
        case NRewardReposit::AccountExpInven:
        case NRewardReposit::CardExpInven:
        case NRewardReposit::ItemInvenFromTrade:
        case NRewardReposit::MileageInven:
        case NRewardReposit::CostumeInven:
        case NRewardReposit::Card_Post:
            break;
        default:
            // A currency is presented as the item that stands for it.
            if (auto row = data ? data->FindItemData(entry.RewardIndex) : nullptr) {
                auto item = std::make_shared<NItemInstance>(std::shared_ptr<const NItemData>(row));
                item->SetItemCount(static_cast<int>(entry.RewardCount));
                shop.m_TryShopItems.push_back(item);
            }
            break;
    }
}

}  // namespace

eng::Task NSession::Process_PostTakelottery(std::shared_ptr<const NPostInstance> inst, int selectIdx,
                                            bool chiose) {
    if (!inst) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::PostTakeLottery>();
    packet->SendPacket().postSeq = inst->m_PostGuid;
    // Negative picks are raised to 0 before the cast: -1 goes out as 0 and 3 stays 3, while a bare
    // cast would turn -1 into 4294967295.
    packet->SendPacket().selectIndex = static_cast<std::uint32_t>(std::max(selectIdx, 0));
    // The callback needs just the number, so it does not have to keep the post object alive.
    const std::uint64_t postGuid = inst->m_PostGuid;
    packet->Send([packet, chiose, postGuid] {
        const auto& reply = packet->RecvPacket();
        // Must come first: the loop below finds the gained heroes and items by guid in the
        // inventories that this call fills.
        ApplyRewards(reply.packages);
        NShopInven& shop = NShopInven::Instance();
        shop.ClearDummy();
        std::vector<NetRewardData> shown = reply.packages;
        if (chiose) {
            // For a chosen lottery the list comes from BringTogether. If that gives no value,
            // nothing is presented, though the rewards themselves are already applied.
            shown = NUtil::BringTogether(&reply.packages).value_or(std::vector<NetRewardData>{});
        }
        for (const NetRewardData& entry : shown) {
            // An entry needs both a guid and a table index to be presented, and that holds for
            // currencies too.
            if (entry.RewardGuid == 0 || entry.RewardIndex == 0) {
                continue;
            }
            PresentLotteryEntry(entry, chiose);
        }
        if (!chiose) {
            // Started only after the loop, which has filled the shop's card and item lists for the
            // scene. A chosen lottery has already shown its notices instead.
            shop.TryLotteryPresent(InLotteryForm::Post);
        }
        if (NPostInven* post = NPostInven::sm_Instance.Get()) {
            post->OnRecvTakePost_PostInven(postGuid);
            post->UpdateNetPostCount(reply.postCnt, false);
        }
        NSessionHooks::OnWalletChanged.Run();
        NSocialReplyHooks::OnPostLotteryTaken.Run(chiose);
        // A tutorial that ended in the post box goes on once its lottery post is opened.
        if (NUserInstance* user = NUserInstance::sm_Instance.Get(); user && user->m_ContinueTuto) {
            // Cleared before the task starts, so that another lottery reply does not start the
            // tutorial a second time.
            user->m_ContinueTuto = false;
            user->StartTask(user->ProcessTutorialCo(), "ProcessTutorialCo");
        }
    });
}

eng::Task NSession::Process_PostSend(NetFriendInfo friendInfo, std::string sendMessage) {
    auto packet = std::make_shared<WebPacket::PostSend>();
    packet->SendPacket().friend_seq = friendInfo.user_seq;
    packet->SendPacket().friend_nick_name = friendInfo.nick_name;
    packet->SendPacket().post_text = std::move(sendMessage);
    // The reply is not used: no store changes and no hook runs, so the sender gets no result from
    // here.
    packet->Send([] {});
    co_return;
}

eng::Task NSession::Process_PostRead(std::vector<std::uint64_t> guids) {
    auto packet = std::make_shared<WebPacket::PostRead>();
    packet->SendPacket().readPostList = guids;
    packet->Send([guids] {
        // An empty list is still sent to the server, but the hook stays silent as no post changed.
        if (!guids.empty()) {
            NSocialReplyHooks::OnPostRead.Run(guids);
        }
    });
    co_return;
}

eng::Task NSession::Process_PostCardTake(std::vector<std::uint64_t> postSeqList, bool takeAll) {
    auto packet = std::make_shared<WebPacket::PostCardTake>();
    packet->SendPacket().postSeqList = std::move(postSeqList);
    packet->Send([packet, takeAll] {
        const auto& reply = packet->RecvPacket();
        ApplyRewards(reply.packages);
        if (NPostInven* post = NPostInven::sm_Instance.Get()) {
            for (std::uint64_t guid : reply.takeSeqList) {
                post->RemoveCardPostInst(guid);
            }
            post->UpdateNetPostCount(reply.postCnt, true);
        }
        NSocialReplyHooks::OnPostCardTaken.Run(reply.takeSeqList, reply.packages, takeAll);
    });
    co_return;
}

eng::Task NSession::Process_PostCardSell(std::vector<std::uint64_t> postSeqList, bool sellAll) {
    auto packet = std::make_shared<WebPacket::PostCardSell>();
    // Copied and not moved, because the callback walks the same list again to remove the sold
    // posts and hands it to the hook.
    packet->SendPacket().postSeqList = postSeqList;
    packet->Send(
        [packet, postSeqList, sellAll] {
            const auto& reply = packet->RecvPacket();
            std::vector<std::shared_ptr<NCardInstance>> heroes;
            if (NPostInven* post = NPostInven::sm_Instance.Get()) {
                // Sold posts are removed by the requested list, whereas a take goes by the list in
                // the reply. Each hero is collected before its post is removed, and the shared
                // pointer keeps it for the hook afterwards. A guid no longer in the store is
                // passed over.
                for (std::uint64_t guid : postSeqList) {
                    if (std::shared_ptr<NPostInstance> card = post->FindCardPostInst(guid)) {
                        if (card->m_PostAttachCard) {
                            heroes.push_back(card->m_PostAttachCard);
                        }
                        post->RemoveCardPostInst(guid);
                    }
                }
                post->UpdateNetPostCount(reply.postCnt, true);
            }
            std::int64_t oldGold = 0;
            const auto newGold = static_cast<std::int64_t>(reply.total_gold);
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                // Read before the new total is set, so the hook can report the gold on both sides
                // of the sale. With no user the old value stays 0.
                oldGold = user->Gold();
                // The server's total replaces the gold: the client never adds a sale up itself.
                user->SetGold(newGold);
            }
            NSessionHooks::OnWalletChanged.Run();
            NPopupMessageBoxScreenCover::ClosePopupMessageBox();
            NSocialReplyHooks::OnPostCardSold.Run(postSeqList, oldGold, newGold, heroes, sellAll);
        },
        [] { NPopupMessageBoxScreenCover::ClosePopupMessageBox(); });
    co_return;
}

// The post box store's requests: the store is below the session (client/model), so they are defined here.

namespace {

bool IsDue(bool force, bool dirty, const eng::DateTime& listTime) {
    // A list time at the minimum means the list has not been fetched yet, so it is due at once.
    // Otherwise the age must exceed the limit: a list exactly as old as the limit is not due.
    if (force || dirty || listTime == eng::DateTime::MinValue()) {
        return true;
    }
    return (NSession::ServerNow() - listTime).TotalSeconds() > NConstantsCS::Restriction::PostUpdateTime;
}

}  // namespace

bool NPostInven::Request_GetPostList(bool force) {
    NSession* session = NSession::Existing();
    // The dirty mark, which attendance replies set when rewards may have come by post, gets past
    // the waiting time without the caller forcing it.
    if (!session || !IsDue(force, PostDirty, m_PostListTime)) {
        return false;
    }
    session->StartTask(session->Process_PostAllRequest(false));
    return true;
}

bool NPostInven::Request_GetPostCardList(bool force) {
    NSession* session = NSession::Existing();
    // The cap on card posts comes before the age check, so even a forced request is refused while
    // the box holds that many.
    if (!session || CardPostCount() >= NConstantsCS::Restriction::PostCardShowMaxCnt ||
        !IsDue(force, PostCardDirty, m_PostCardListTime)) {
        return false;
    }
    session->StartTask(session->Process_GetPostCardList(false));
    return true;
}

bool NPostInven::SendPacket_TakePost(const std::vector<std::uint64_t>& guids, bool isLetter) {
    NSession* session = NSession::Existing();
    if (!session) {
        return false;
    }
    // Each reward must fit its storage together with the ones taken before it.
    std::map<NRewardReposit, std::int64_t> needed;
    std::vector<std::uint64_t> sent;
    bool isExceeding = false;
    for (std::uint64_t guid : guids) {
        std::shared_ptr<NPostInstance> post = FindPostInst(guid);
        if (!post) {
            continue;
        }
        const std::optional<NetRewardData>& reward = post->m_NetPost.package;
        // Letters, posts without a reward and rewards with a count of 0 skip the space check and
        // are sent as they are.
        if (!isLetter && reward && reward->RewardCount > 0) {
            // A missing key starts at 0, and the sum grows only when a post is accepted. With room
            // for 5 and posts of 3, 3 and 2, the first fits, the second would make 6 and is
            // skipped, and the third makes 5 and fits.
            const std::int64_t count = needed[reward->RewardReposit] + reward->RewardCount;
            if (NUserInstance::CheckRepositAvailableSpace(reward->RewardReposit, count) != WebResultCode::OK) {
                isExceeding = true;
                // Skipping instead of stopping lets later posts with smaller rewards or another
                // storage still go out; the flag tells the hook that something was left behind.
                continue;
            }
            needed[reward->RewardReposit] = count;
        }
        sent.push_back(guid);
    }
    // False covers a list where no post was found as well as one where nothing fitted.
    if (sent.empty()) {
        return false;
    }
    session->StartTask(session->Process_PostTake(std::move(sent), isExceeding, isLetter));
    return true;
}

bool NPostInven::SendPacket_TakePostLottery(const std::shared_ptr<const NPostInstance>& post) {
    NSession* session = NSession::Existing();
    // The caller's pointer can outlive the post's place in the box, so the guid is looked up again
    // before the lottery is opened.
    if (!session || !post || post->Group() != POST_GROUP::LOTTERY || !FindPostInst(post->m_PostGuid)) {
        return false;
    }
    // Index 0 and false ask for a random lottery, whose gains go to the lottery scene.
    session->StartTask(session->Process_PostTakelottery(post, 0, false));
    return true;
}

bool NPostInven::SendPacket_TakePostHero(const std::vector<std::uint64_t>& guids, bool takeAll) {
    NSession* session = NSession::Existing();
    // Only the guids that HeroPosts gives back are sent; when it gives none, no request is
    // started.
    std::vector<std::uint64_t> listed = HeroPosts(guids);
    if (!session || listed.empty()) {
        return false;
    }
    session->StartTask(session->Process_PostCardTake(std::move(listed), takeAll));
    return true;
}

bool NPostInven::SendPacket_SellPost(const std::vector<std::uint64_t>& guids, bool sellAll) {
    NSession* session = NSession::Existing();
    // The same filter as for taking, so the list that the sale's callback later removes holds only
    // these posts.
    std::vector<std::uint64_t> listed = HeroPosts(guids);
    if (!session || listed.empty()) {
        return false;
    }
    session->StartTask(session->Process_PostCardSell(std::move(listed), sellAll));
    return true;
}
