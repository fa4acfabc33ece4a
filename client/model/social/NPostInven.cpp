/*
 * Holds the post box in two maps keyed by sequence number, one for ordinary posts and one for
 * hero-card posts, next to the server's counts per group. List answers pass through Receive, which
 * drops expired and known posts and builds the rest with NPostInstance::Create. Taking posts
 * removes them from the maps again. The dirty flags tell whether a list has to be fetched: an
 * answer lowers its flag and stamps the time, and Clear raises both.
 */
#include "client/model/social/NPostInven.h"
#include "client/base/NUtil.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/NSessionHooks.h"
#include "client/model/NSessionStores.h"
#include "engine/core/Log.h"

#include <algorithm>

std::shared_ptr<NPostInstance> NPostInstance::Create(const NetPostInfo& net) {
    auto post = std::make_shared<NPostInstance>();
    post->m_PostGuid = net.postSeq;
    post->m_NetPost = net;
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Without a package or loaded tables the post still exists, with both attachments null;
    // readers have to check them.
    if (!net.package || !data) {
        return post;
    }
    const NetRewardData& reward = *net.package;
    // Both hero repositories look the index up in the card table; every other one is treated as an
    // item.
    if (reward.RewardReposit == NRewardReposit::CardInven || reward.RewardReposit == NRewardReposit::Card_Post) {
        if (auto row = data->FindCardData(reward.RewardIndex)) {
            post->m_PostAttachCard = std::make_shared<NCardInstance>(std::shared_ptr<const NCardData>(row));
        }
    } else if (auto row = data->FindItemData(reward.RewardIndex)) {
        post->m_PostAttachItem = std::make_shared<NItemInstance>(std::shared_ptr<const NItemData>(row));
        post->m_PostAttachItem->SetItemCount(static_cast<int>(reward.RewardCount));
    }
    return post;
}

void NPostInven::Awake() {
    sm_Instance = eng::Ref<NPostInven>(this);
}

void NPostInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPostInven::Clear() {
    PostDirty = true;
    PostCardDirty = true;
    NewPostFromServer = false;
    m_PostInstanace.reset();
    m_SelectIdx = -1;
    m_PostInstDic.clear();
    m_PostCardInstDic.clear();
    m_NetPostCount.clear();
    m_PostListTime = eng::DateTime::MinValue();
    m_PostCardListTime = eng::DateTime::MinValue();
}

// Looks up without inserting, so asking for a group the server has not counted gives 0 and leaves
// the map as it was.
std::uint32_t NPostInven::NetPostCount(POST_GROUP group) const {
    auto found = m_NetPostCount.find(static_cast<std::uint8_t>(group));
    return found == m_NetPostCount.end() ? 0 : found->second;
}

// Answers true only when the post was added. A post expiring exactly at `now` is still taken.
bool NPostInven::Receive(std::map<std::uint64_t, std::shared_ptr<NPostInstance>>& dic, const NetPostInfo& net,
                         const eng::DateTime& now) {
    // A post without an expiry carries the minimum date, or 1 January 1900 from older servers.
    static const eng::DateTime kNoExpiry(1900, 1, 1);
    // Both no-expiry dates fail the first comparison; without it they would lie before `now` and
    // count as expired.
    if (net.expireTime > kNoExpiry && net.expireTime < now) {
        eng::Log::Info("OnRecvPostAllRequest_PostInven: expireTime: postSeq: " + std::to_string(net.postSeq));
        return false;
    }
    // The instance already held stays, so pointers handed out earlier remain the current ones; the
    // newer record is not copied into it.
    if (dic.count(net.postSeq) != 0) {
        eng::Log::Info("OnRecvPostAllRequest_PostInven: already exist: postSeq: " + std::to_string(net.postSeq));
        return false;
    }
    dic.emplace(net.postSeq, NPostInstance::Create(net));
    return true;
}

// Adds to the map and removes nothing. Groups 0 to 4 are accepted; from CARD upwards a post is
// skipped, as card posts belong to the other map.
void NPostInven::OnRecvPostAllRequest_PostInven(const std::vector<NetPostInfo>& postList) {
    const eng::DateTime now = NUtil::ServerNow();
    for (const NetPostInfo& net : postList) {
        if (net.postSeq == 0 || static_cast<POST_GROUP>(net.postGroup) >= POST_GROUP::CARD) {
            eng::Log::Warning("OnRecvPostAllRequest_PostInven: skipped post " + std::to_string(net.postSeq) +
                              " of group " + std::to_string(net.postGroup));
            continue;
        }
        // Only a post that was really added and is unread raises the flag, so receiving the same
        // list twice does not raise it again.
        if (Receive(m_PostInstDic, net, now) && !net.isRead) {
            NewPostFromServer = true;
        }
    }
    PostDirty = false;
    m_PostListTime = now;
}

void NPostInven::OnRecvPostAllRequest_PostCardInven(const std::vector<NetPostInfo>& postList) {
    const eng::DateTime now = NUtil::ServerNow();
    for (const NetPostInfo& net : postList) {
        if (net.postSeq == 0) {
            continue;
        }
        Receive(m_PostCardInstDic, net, now);
    }
    PostCardDirty = false;
    m_PostCardListTime = now;
}

// Replaces one half of the counts: the card group, or all others. With 3 gifts and 2 card posts
// counted, an ordinary answer of 4 stamina posts leaves stamina 4 and card 2; the gift count is
// gone.
void NPostInven::UpdateNetPostCount(const std::vector<NetPostCnt>& net, bool isCardGroup) {
    for (auto it = m_NetPostCount.begin(); it != m_NetPostCount.end();) {
        const bool cardGroup = it->first == static_cast<std::uint8_t>(POST_GROUP::CARD);
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        it = cardGroup == isCardGroup ? m_NetPostCount.erase(it) : std::next(it);
    }
    for (const NetPostCnt& count : net) {
        if (count.postGroup >= static_cast<std::uint8_t>(POST_GROUP::MAX)) {
            eng::Log::Warning("UpdateNetPostCount: unknown group " + std::to_string(count.postGroup));
            continue;
        }
        m_NetPostCount[count.postGroup] = count.postcnt;
    }
}

// Unknown numbers are ignored. The new-post flag falls only when no ordinary post is left, while
// the hook runs on every call.
void NPostInven::OnRecvTakePost_PostInven(const std::vector<std::uint64_t>& guids) {
    for (std::uint64_t guid : guids) {
        if (guid != 0) {
            m_PostInstDic.erase(guid);
        }
    }
    if (m_PostInstDic.empty()) {
        NewPostFromServer = false;
    }
    NSessionHooks::OnNewMarksChanged.Run();
}

void NPostInven::OnRecvTakePost_PostInven(std::uint64_t guid) {
    OnRecvTakePost_PostInven(std::vector<std::uint64_t>{guid});
}

std::shared_ptr<NPostInstance> NPostInven::FindPostInst(std::uint64_t guid) const {
    auto found = m_PostInstDic.find(guid);
    return found == m_PostInstDic.end() ? nullptr : found->second;
}

std::shared_ptr<NPostInstance> NPostInven::FindCardPostInst(std::uint64_t guid) const {
    auto found = m_PostCardInstDic.find(guid);
    return found == m_PostCardInstDic.end() ? nullptr : found->second;
}

void NPostInven::RemoveCardPostInst(std::uint64_t postGuid) {
    m_PostCardInstDic.erase(postGuid);
}

// Raises the dirty flag as well, because an emptied map would otherwise pass for a fetched list
// without posts.
void NPostInven::ClearCardPost() {
    m_PostCardInstDic.clear();
    PostCardDirty = true;
}

// Filters the numbers down to held card posts that carry a hero, in the order given and each once:
// 7, 9, 7 gives 7, 9 if both qualify.
std::vector<std::uint64_t> NPostInven::HeroPosts(const std::vector<std::uint64_t>& guids) const {
    std::vector<std::uint64_t> listed;
    for (std::uint64_t guid : guids) {
        // The record names the hero: a row this client's tables lack is still the server's to give.
        const std::shared_ptr<NPostInstance> post = FindCardPostInst(guid);
        // The conditional yields a temporary optional, which this const reference keeps alive to
        // the end of the loop body; an unknown number gives an empty one.
        const std::optional<NetRewardData>& reward = post ? post->m_NetPost.package : std::nullopt;
        const bool hero = reward && reward->RewardIndex != 0 &&
                          (reward->RewardReposit == NRewardReposit::CardInven ||
                           reward->RewardReposit == NRewardReposit::Card_Post);
        if (hero && std::find(listed.begin(), listed.end(), guid) == listed.end()) {
            listed.push_back(guid);
        }
    }
    return listed;
}

// The session reset empties this store for the next account, after the items.
static const NSessionStores::Join kPostInvenStore{3, "NPostInven",
                                                  &NSessionStores::ClearInstance<NPostInven>};
