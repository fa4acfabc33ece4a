/*
 * Keeps four friend lists in memory and rebuilds each one from a server answer. An answer passes
 * through Replace, which empties the list and feeds each record to AddFriendInst, where a repeated
 * id is merged. Hooks run last, so listeners read finished lists and dates. The newest friend's
 * registration time is also stored through NConfigManager, and the next friend list is compared
 * with it.
 */
#include "client/model/social/NFriendInven.h"
#include "client/base/NUtil.h"

#include "client/base/NConfigManager.h"
#include "client/model/NSessionStores.h"
#include "engine/core/Log.h"

#include <algorithm>

void NFriendInven::Awake() {
    sm_Instance = eng::Ref<NFriendInven>(this);
}

void NFriendInven::OnDestroy() {
    // A later instance may already have registered itself in Awake; the test keeps this one's
    // destruction from unhooking it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NFriendInven::Clear() {
    m_GameFriendDictionary.clear();
    m_RequestRecvFriendDictionary.clear();
    m_RequestSendFriendDictionary.clear();
    m_RecommendFriendDictionary.clear();
    m_FriendLast = eng::DateTime::MinValue();
    m_RelationRecv = eng::DateTime::MinValue();
    m_RelationReq = eng::DateTime::MinValue();
    // IsNew reads this flag as well as the received requests, so leaving it set would carry the
    // mark over to the next account.
    m_NewFriend = false;
}

NFriendInven::FriendList& NFriendInven::List(FriendListType type) {
    // The cast only takes off the const added on this line, so one switch serves both overloads.
    return const_cast<FriendList&>(static_cast<const NFriendInven*>(this)->List(type));
}

const NFriendInven::FriendList& NFriendInven::List(FriendListType type) const {
    switch (type) {
        case FriendListType::RequestRecv:
            return m_RequestRecvFriendDictionary;
        case FriendListType::RequestSend:
            return m_RequestSendFriendDictionary;
        case FriendListType::Recommend:
            return m_RecommendFriendDictionary;
        default:
            return m_GameFriendDictionary;
    }
}

std::shared_ptr<NFriendInstance> NFriendInven::Find(FriendListType type, std::string_view friend_id) const {
    const FriendList& list = List(type);
    auto found = std::find_if(list.begin(), list.end(),
                              [friend_id](const auto& entry) { return entry->friend_id == friend_id; });
    return found == list.end() ? nullptr : *found;
}

std::shared_ptr<NFriendInstance> NFriendInven::FindGameFriend(std::uint64_t seq) const {
    // Seq gives 0 for an id that is not a number, so searching for 0 would match such an entry.
    if (seq == 0) {
        return nullptr;
    }
    auto found = std::find_if(m_GameFriendDictionary.begin(), m_GameFriendDictionary.end(),
                              [seq](const auto& entry) { return entry->Seq() == seq; });
    return found == m_GameFriendDictionary.end() ? nullptr : *found;
}

bool NFriendInven::Remove(FriendListType type, std::string_view friend_id) {
    FriendList& list = List(type);
    auto found = std::find_if(list.begin(), list.end(),
                              [friend_id](const auto& entry) { return entry->friend_id == friend_id; });
    if (found == list.end()) {
        return false;
    }
    // Only the list's reference goes; a holder of the shared pointer keeps its entry. No hook runs
    // here.
    list.erase(found);
    return true;
}

bool NFriendInven::HasHonorReadyFriend() const {
    // One clock reading, so every friend is tested against the same moment.
    const eng::DateTime now = NUtil::ServerNow();
    return std::any_of(m_GameFriendDictionary.begin(), m_GameFriendDictionary.end(),
                       [&now](const auto& entry) { return entry->IsSendHonorReady(now); });
}

void NFriendInven::AddFriendInst(const NetFriendInfo* instNet, FriendListType friendType) {
    if (!instNet) {
        eng::Log::Warning("AddFriendInst::friendInst is null.");
        return;
    }
    if (std::shared_ptr<NFriendInstance> held = Find(friendType, instNet->user_seq)) {
        // The entry is updated in place: it keeps its position, and holders of the pointer see the
        // new values. If an answer names one id twice, a single entry remains, with the later
        // record's values.
        held->Set(*instNet);
        return;
    }
    auto entry = std::make_shared<NFriendInstance>();
    entry->Set(*instNet);
    List(friendType).push_back(std::move(entry));
}

void NFriendInven::Replace(FriendListType type, const std::vector<NetFriendInfo>& friend_list) {
    // Entries from before the answer are dropped, not refreshed, so a pointer taken earlier no
    // longer follows the list.
    List(type).clear();
    for (const NetFriendInfo& info : friend_list) {
        AddFriendInst(&info, type);
    }
}

namespace {

eng::DateTime LatestRegistration(const std::vector<NetFriendInfo>& friend_list) {
    // An empty list returns this minimum, which RecvPacket_FriendList takes to mean that there is
    // no date.
    eng::DateTime latest = eng::DateTime::MinValue();
    for (const NetFriendInfo& info : friend_list) {
        latest = std::max(latest, info.reg_date);
    }
    return latest;
}

}  // namespace

void NFriendInven::RecvPacket_FriendList(const std::vector<NetFriendInfo>& friend_list) {
    Replace(FriendListType::GameFriend, friend_list);
    const eng::DateTime latest = LatestRegistration(friend_list);
    // Without friends the server's present time stands in, so a friend registered after this
    // moment counts as new in a later list.
    m_FriendLast = latest > eng::DateTime::MinValue() ? latest : NUtil::ServerNow();
    // Must come before the save below, which overwrites the time compared here. With day 5 saved
    // and a newest friend of day 7, the flag is set and day 7 saved; the same list again clears
    // the flag.
    m_NewFriend = latest > eng::DateTime::MinValue() && latest > NConfigManager::LastFriendRegTime();
    NConfigManager::SetLastFriendRegTime(m_FriendLast);
    sm_OnListChanged.Run(FriendListType::GameFriend);
    sm_OnRecipientsChanged.Run();
}

void NFriendInven::RecvPacket_FriendRequestRecvList(const std::vector<NetFriendInfo>& friend_list) {
    Replace(FriendListType::RequestRecv, friend_list);
    m_RelationRecv = LatestRegistration(friend_list);
    sm_OnListChanged.Run(FriendListType::RequestRecv);
}

void NFriendInven::RecvPacket_FriendRequestSendList(const std::vector<NetFriendInfo>& friend_list) {
    Replace(FriendListType::RequestSend, friend_list);
    m_RelationReq = LatestRegistration(friend_list);
    sm_OnListChanged.Run(FriendListType::RequestSend);
}

void NFriendInven::RecvPacket_FriendRecommendList(const std::vector<NetFriendInfo>& friend_list) {
    Replace(FriendListType::Recommend, friend_list);
    sm_OnListChanged.Run(FriendListType::Recommend);
}

void NFriendInven::RecvPacket_FriendSearch(const NetFriendInfo& friendInfo) {
    m_RecommendFriendDictionary.clear();
    if (friendInfo.user_seq.empty()) {
        return;
    }
    AddFriendInst(&friendInfo, FriendListType::Recommend);
    sm_OnListChanged.Run(FriendListType::Recommend);
    sm_OnRecipientsChanged.Run();
}

// The session reset empties this store for the next account, with the post box.
static const NSessionStores::Join kFriendInvenStore{3, "NFriendInven",
                                                    &NSessionStores::ClearInstance<NFriendInven>};
