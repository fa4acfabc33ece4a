#pragma once

#include "client/model/social/FriendListType.h"
#include "client/model/social/NFriendInstance.h"
#include "client/model/social/NFriendRules.h"
#include "client/wire/NetFriendInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/text/DateTime.h"

#include <memory>
#include <string_view>
#include <vector>

// The friend store: the player's game friends, the requests received and sent, and the recommended players,
// each list in the server's order. The server keeps the relations; the store holds what its answers said.
class NFriendInven : public eng::Component {
    ENG_CLASS(NFriendInven, eng::Component)
public:
    using FriendList = std::vector<std::shared_ptr<NFriendInstance>>;

    static inline eng::Ref<NFriendInven> sm_Instance;
    // A list changed: the open friend screen redraws it (the received list also its new-request marks).
    static inline eng::Hooks<FriendListType> sm_OnListChanged;
    // The players the mail recipient selection offers changed (game friends, or a search).
    static inline eng::Hooks<> sm_OnRecipientsChanged;

    FriendList m_GameFriendDictionary;
    FriendList m_RequestRecvFriendDictionary;
    FriendList m_RequestSendFriendDictionary;
    FriendList m_RecommendFriendDictionary;
    // The latest registration date among the game friends, and the latest dates of the received and the sent
    // requests (the least date while there is none).
    eng::DateTime m_FriendLast;
    eng::DateTime m_RelationRecv;
    eng::DateTime m_RelationReq;

    // A request waits, or the last friend list held a friend registered after the one seen before it.
    bool IsNew() const { return !m_RequestRecvFriendDictionary.empty() || m_NewFriend; }

    void Awake() override;
    void OnDestroy() override;
    // Back to an account with no lists.
    void Clear();

    FriendList& List(FriendListType type);
    const FriendList& List(FriendListType type) const;
    // The first entry of the list with that `friend_id` (exact text), or null.
    std::shared_ptr<NFriendInstance> Find(FriendListType type, std::string_view friend_id) const;
    // The first game friend of that account number, or null (0 is nobody).
    std::shared_ptr<NFriendInstance> FindGameFriend(std::uint64_t seq) const;
    // Removes the first entry with that `friend_id`; false when there is none.
    bool Remove(FriendListType type, std::string_view friend_id);
    // Whether any game friend can be honoured now.
    bool HasHonorReadyFriend() const;
    // The sizes of the player's own lists, as the friend limits count them.
    NFriendRules::Counts Counts() const {
        return {m_GameFriendDictionary.size(), m_RequestSendFriendDictionary.size(),
                m_RequestRecvFriendDictionary.size()};
    }
    // The friend limit a request (or an accept) of the player would break by its own lists, or OK.
    WebResultCode InviteRefusal() const { return NFriendRules::Invite(Counts(), nullptr); }
    WebResultCode AcceptRefusal() const { return NFriendRules::Accept(Counts(), nullptr); }

    // The list answers: each empties its list and adds every record of the answer.
    void RecvPacket_FriendList(const std::vector<NetFriendInfo>& friend_list);
    void RecvPacket_FriendRequestRecvList(const std::vector<NetFriendInfo>& friend_list);
    void RecvPacket_FriendRequestSendList(const std::vector<NetFriendInfo>& friend_list);
    void RecvPacket_FriendRecommendList(const std::vector<NetFriendInfo>& friend_list);
    // A search answer replaces the recommendations with the player found (none for an empty `user_seq`).
    void RecvPacket_FriendSearch(const NetFriendInfo& friendInfo);
    // Refreshes the entry with the record's account number in the list, or appends a new one.
    void AddFriendInst(const NetFriendInfo* instNet, FriendListType friendType);

    // Ask the server for a list; false without a session.
    bool SendPacket_FriendList();
    bool SendPacket_FriendRequestRecvList();
    bool SendPacket_FriendRequestSendList();
    bool SendPacket_FriendRecommendList();

private:
    bool m_NewFriend = false;
    void Replace(FriendListType type, const std::vector<NetFriendInfo>& friend_list);
};

ENG_OPERATIONS(NFriendInven)
