/*
 * Answers the requests about friends, friend requests, honour and the self-introduction. A handler
 * resolves the other player through the store, checks the relation and the limits, and only then
 * writes. A relation is held twice, once on each account, so the handlers that change one update
 * both sides together. The three lists, the recommendations and the search describe a player
 * through the same helper, with a state that says how the viewer stands to that player.
 */
#include "testing/gameserver/FriendHandlers.h"

#include "client/model/social/NFriendRules.h"
#include "client/net/packets/social/WebPacketFriendAllSendHonor.h"
#include "client/net/packets/social/WebPacketFriendDelete.h"
#include "client/net/packets/social/WebPacketFriendInviteAccept.h"
#include "client/net/packets/social/WebPacketFriendInviteCancel.h"
#include "client/net/packets/social/WebPacketFriendInviteReject.h"
#include "client/net/packets/social/WebPacketFriendInviteSend.h"
#include "client/net/packets/social/WebPacketFriendList.h"
#include "client/net/packets/social/WebPacketFriendRecommendList.h"
#include "client/net/packets/social/WebPacketFriendRequestRecvList.h"
#include "client/net/packets/social/WebPacketFriendRequestSendList.h"
#include "client/net/packets/social/WebPacketFriendSearch.h"
#include "client/net/packets/social/WebPacketFriendSendHonor.h"
#include "client/net/packets/social/WebPacketUserEditSelfIntroduction.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf.h"
#include "testing/gameserver/AttendanceRules.h"
#include "testing/gameserver/HandlerSupport.h"

#include <algorithm>
#include <limits>

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;
using handler::Answer;
using handler::Code;
using C = WebResultCode;

// A linear search, since the pending requests are plain lists of account numbers; friends are kept
// by key and looked up directly.
bool Holds(const std::vector<std::uint64_t>& list, std::uint64_t seq) {
    return std::find(list.begin(), list.end(), seq) != list.end();
}

// The values are positional: friends, then sent requests, then received ones. Swapping two would
// make the limits judge the wrong list.
NFriendRules::Counts CountsOf(const Account& account) {
    return {account.social.friends.size(), account.social.friendRequestsSent.size(),
            account.social.friendRequestsRecv.size()};
}

// Friendship is tested first, so it wins over a pending request, and a sent request wins over a
// received one. The answer is from the viewer's side: what is SendRequest for one player is
// RecvRequest for the other.
NFriendState StateOf(const Account& viewer, std::uint64_t other) {
    if (viewer.social.friends.count(other) != 0) {
        return NFriendState::Friend;
    }
    if (Holds(viewer.social.friendRequestsSent, other)) {
        return NFriendState::SendRequest;
    }
    if (Holds(viewer.social.friendRequestsRecv, other)) {
        return NFriendState::RecvRequest;
    }
    return NFriendState::NotFriend;
}

// Another player as the viewer sees it.
NetFriendInfo Info(const Account& viewer, const Account& other, NFriendState state) {
    // What the viewer has no record of, such as a friendship date or an honour time, keeps the
    // record's default value.
    NetFriendInfo info;
    info.user_seq = std::to_string(other.userNo);
    info.nick_name = other.nickName;
    // The stored experience can be wider than the packet's field, so it stops at the field's top:
    // 5,000,000,000 is sent as 4,294,967,295 and does not wrap to a small number.
    info.user_exp = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(other.userInfo.user_exp, std::numeric_limits<std::uint32_t>::max()));
    if (auto since = viewer.social.friends.find(other.userNo); since != viewer.social.friends.end()) {
        info.reg_date = since->second;
    }
    // The account keeps the chosen hero by its sequence number, while the packet wants the card
    // index, so the hero is looked up here. Zero means none is chosen, and a number that matches
    // no hero leaves the index at its default.
    for (const NetCardInfo& hero : other.heroes) {
        if (other.masterCardSeq != 0 && hero.card_seq == other.masterCardSeq) {
            info.master_card_index = hero.card_index;
        }
    }
    // This is when the viewer last honoured the other player, not the other way round.
    if (auto honored = viewer.social.honorTimes.find(other.userNo);
        honored != viewer.social.honorTimes.end()) {
        info.last_send_honor_date = honored->second;
    }
    info.state = state;
    info.self_introduction = other.social.introduction;
    return info;
}

// A number that leads to no account is passed over, so the result can be shorter than the list
// given. All entries get the same state, which the caller must know to be true of the whole list.
std::vector<NetFriendInfo> Infos(AccountStore& store, const Account& viewer,
                                 const std::vector<std::uint64_t>& seqs, NFriendState state) {
    std::vector<NetFriendInfo> list;
    for (std::uint64_t seq : seqs) {
        if (const Account* other = store.FindByUserNo(seq)) {
            list.push_back(Info(viewer, *other, state));
        }
    }
    return list;
}

// Works for a response record with a friend_list member, which lets the list handlers share one
// way of answering. An empty list is still a normal answer.
template <class Reply>
std::string ListAnswer(std::vector<NetFriendInfo> list) {
    Reply reply;
    reply.friend_list = std::move(list);
    return Answer(reply);
}

std::string FriendList(AccountStore& store, Account& account, const std::string&) {
    std::vector<std::uint64_t> seqs;
    // Only the numbers are needed here; the date of each friendship is read again from the account
    // when the entry is built.
    for (const auto& [seq, since] : account.social.friends) {
        seqs.push_back(seq);
    }
    return ListAnswer<WebPacket::FriendListRecords::Response>(
        Infos(store, account, seqs, NFriendState::Friend));
}

std::string RecvList(AccountStore& store, Account& account, const std::string&) {
    return ListAnswer<WebPacket::FriendRequestRecvListRecords::Response>(
        Infos(store, account, account.social.friendRequestsRecv, NFriendState::RecvRequest));
}

std::string SendList(AccountStore& store, Account& account, const std::string&) {
    return ListAnswer<WebPacket::FriendRequestSendListRecords::Response>(
        Infos(store, account, account.social.friendRequestsSent, NFriendState::SendRequest));
}

std::string RecommendList(AccountStore& store, Account& account, const std::string&) {
    std::vector<std::uint64_t> candidates;
    store.ForEachEntry([&](const AccountStore::Entry& other) {
        // Leaves out the player, accounts that have no nickname yet, and anyone with whom a
        // friendship or a request in either direction exists.
        if (other.userNo != account.userNo && !other.nickName.empty() &&
            StateOf(account, other.userNo) == NFriendState::NotFriend) {
            candidates.push_back(other.userNo);
        }
    });
    // Only those recommended are read whole.
    std::vector<NetFriendInfo> list;
    for (const std::uint64_t userNo : candidates) {
        // The limit counts players listed, not candidates tried, so a candidate whose account
        // cannot be had does not use up a place.
        if (list.size() >= FriendHandlers::kRecommendCount) {
            break;
        }
        if (const Account* other = store.AccountAt(userNo)) {
            list.push_back(Info(account, *other, NFriendState::Recommand));
        }
    }
    return ListAnswer<WebPacket::FriendRecommendListRecords::Response>(std::move(list));
}

// Finding no one is not an error: the reply then goes out with its friendInfo untouched.
std::string Search(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::FriendSearchRecords::Request>(json);
    WebPacket::FriendSearchRecords::Response reply;
    // Through the store's nickname index; the player's own name finds no one.
    if (const Account* other = store.FindByNickName(request.friend_nickname);
        other && other->userNo != account.userNo) {
        // Only a stranger is shown as a search result. An existing relation keeps its own state,
        // so a friend found by name still shows as a friend.
        const NFriendState state = StateOf(account, other->userNo);
        reply.friendInfo =
            Info(account, *other, state == NFriendState::NotFriend ? NFriendState::Search : state);
    }
    return Answer(reply);
}

// The other player a relation request names; none, with the code, for this account or nobody.
Account* Other(AccountStore& store, const Account& account, std::uint64_t seq, C& code) {
    // The player's own number is tested first and has its own code. Zero names nobody and is
    // refused without asking the store. The code is written only on failure, so callers start it
    // at OK and read it only when null comes back.
    if (seq == account.userNo) {
        code = C::ERROR_FRIEND_INVITE_SAME_SEQ;
        return nullptr;
    }
    Account* other = seq == 0 ? nullptr : store.FindByUserNo(seq);
    if (!other) {
        code = C::ERROR_FRIEND_NOT_FOUND;
    }
    return other;
}

// Serves the invite, accept, reject, cancel and delete requests, whose records each carry a
// friend_seq. The honour request is read separately because its number arrives as text.
template <class Request>
std::uint64_t SeqOf(const std::string& json) {
    return handler::Read<Request>(json).friend_seq;
}

std::string InviteSend(AccountStore& store, Account& account, const std::string& json) {
    C code = C::OK;
    Account* other = Other(store, account, SeqOf<WebPacket::FriendInviteSendRecords::Request>(json), code);
    if (!other) {
        return Code(code);
    }
    // Any existing relation ends the request here, which is why neither list can gain the same
    // player twice through this handler.
    switch (StateOf(account, other->userNo)) {
        case NFriendState::Friend:
            return Code(C::ERROR_FRIEND_ALEADY_FRIEND);
        case NFriendState::SendRequest:
            return Code(C::ERROR_FRIEND_ALEADY_INVITE_SEND);
        case NFriendState::RecvRequest:
            // The other player asked first: the answer is an accept, not a second request.
            return Code(C::ERROR_FRIEND_SEARCH_RECV);
        default:
            break;
    }
    // Both sides are measured before anything is written, because an invitation lengthens the sent
    // list of one account and the received list of the other.
    const NFriendRules::Counts theirs = CountsOf(*other);
    if (const C limit = NFriendRules::Invite(CountsOf(account), &theirs); limit != C::OK) {
        return Code(limit);
    }
    // These two writes belong together. Accept, reject and cancel look at one side and then clear
    // both, so an entry on one side only would leave the two accounts telling different stories.
    account.social.friendRequestsSent.push_back(other->userNo);
    other->social.friendRequestsRecv.push_back(account.userNo);
    return Code(C::OK);
}

// The request the account received from that player, answered: accepted (both become friends) or not.
std::string AnswerRequest(AccountStore& store, Account& account, std::uint64_t seq, bool accept) {
    C code = C::OK;
    Account* other = Other(store, account, seq, code);
    if (!other) {
        return Code(code);
    }
    // Only a request that really is on the received list can be answered; otherwise a player could
    // become someone's friend without having been asked.
    if (!Holds(account.social.friendRequestsRecv, other->userNo)) {
        return Code(C::ERROR_FRIEND_NOT_FOUND);
    }
    const NFriendRules::Counts theirs = CountsOf(*other);
    // The limits apply to accepting only. A rejection makes no friend, so it goes through even
    // when a friend list is full.
    if (const C limit = accept ? NFriendRules::Accept(CountsOf(account), &theirs) : C::OK; limit != C::OK) {
        return Code(limit);
    }
    // The request goes from both lists whether it was accepted or rejected.
    std::erase(account.social.friendRequestsRecv, other->userNo);
    std::erase(other->social.friendRequestsSent, account.userNo);
    if (accept) {
        // One reading of the clock serves both accounts, so the two friends carry the same date.
        const eng::DateTime now = store.ServerNow();
        account.social.friends[other->userNo] = now;
        other->social.friends[account.userNo] = now;
    }
    return Code(C::OK);
}

std::string InviteAccept(AccountStore& store, Account& account, const std::string& json) {
    return AnswerRequest(store, account, SeqOf<WebPacket::FriendInviteAcceptRecords::Request>(json), true);
}

std::string InviteReject(AccountStore& store, Account& account, const std::string& json) {
    return AnswerRequest(store, account, SeqOf<WebPacket::FriendInviteRejectRecords::Request>(json), false);
}

// The asker's counterpart to a rejection: the same two entries go, but the request is looked for
// on the sent list of the account that asked.
std::string InviteCancel(AccountStore& store, Account& account, const std::string& json) {
    C code = C::OK;
    Account* other = Other(store, account, SeqOf<WebPacket::FriendInviteCancelRecords::Request>(json), code);
    if (!other) {
        return Code(code);
    }
    if (!Holds(account.social.friendRequestsSent, other->userNo)) {
        return Code(C::ERROR_FRIEND_NOT_FOUND);
    }
    std::erase(account.social.friendRequestsSent, other->userNo);
    std::erase(other->social.friendRequestsRecv, account.userNo);
    return Code(C::OK);
}

std::string Delete(AccountStore& store, Account& account, const std::string& json) {
    C code = C::OK;
    Account* other = Other(store, account, SeqOf<WebPacket::FriendDeleteRecords::Request>(json), code);
    if (!other) {
        return Code(code);
    }
    // The erase doubles as the check: zero removed means the two were not friends, and the request
    // is refused with nothing changed.
    if (account.social.friends.erase(other->userNo) == 0) {
        return Code(C::ERROR_FRIEND_NOT_FOUND);
    }
    other->social.friends.erase(account.userNo);
    // The honour times go with the friendship on both sides, so neither account keeps one for a
    // player who is no longer a friend.
    account.social.honorTimes.erase(other->userNo);
    other->social.honorTimes.erase(account.userNo);
    return Code(C::OK);
}

// Whether the account may honour that friend on this server day.
bool HonorReady(const Account& account, std::uint64_t friendSeq, const eng::DateTime& now) {
    // Server days are compared, not hours passed. A friend honoured late on one day can be
    // honoured again early on the next, while a second time on the same day is refused. A friend
    // never honoured is ready at once.
    auto last = account.social.honorTimes.find(friendSeq);
    return last == account.social.honorTimes.end() ||
           AttendanceRules::DayOf(last->second) < AttendanceRules::DayOf(now);
}

// The time is noted on the giver alone, so the friend may still honour back on the same day.
// Callers must have asked HonorReady first, as nothing is checked here.
void Honor(Account& account, Account& friendAccount, const eng::DateTime& now) {
    account.social.honorTimes[friendAccount.userNo] = now;
    ++account.userInfo.honor;
    ++friendAccount.userInfo.honor;
}

// The reply's field has 16 bits, so a total of 70,000 is sent as 65,535; the account itself keeps
// the full number.
std::uint16_t HonorCount(const Account& account) {
    return static_cast<std::uint16_t>(
        std::min<std::uint32_t>(account.userInfo.honor, std::numeric_limits<std::uint16_t>::max()));
}

std::string SendHonor(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::FriendSendHonorRecords::Request>(json);
    // The number comes as text, and text that is no number becomes zero, which the next line turns
    // into the not-found answer.
    const std::uint64_t seq = eng::NumberText::ParseUInt64(request.friend_seq).value_or(0);
    // Friendship is checked before the store is asked, so a player who exists but is no friend
    // gets the same answer as one who does not.
    Account* other = seq == 0 || account.social.friends.count(seq) == 0 ? nullptr : store.FindByUserNo(seq);
    if (!other) {
        return Code(C::ERROR_FRIEND_NOT_FOUND);
    }
    // The same moment is used for the day check, the stored time and the reply, so they cannot
    // fall on different days.
    const eng::DateTime now = store.ServerNow();
    if (!HonorReady(account, seq, now)) {
        return Code(C::ERROR_FRIEND_SEND_TIME);
    }
    Honor(account, *other, now);
    WebPacket::FriendSendHonorRecords::Response reply;
    reply.myHonor = HonorCount(account);
    reply.sendTime = now;
    return Answer(reply);
}

std::string AllSendHonor(AccountStore& store, Account& account, const std::string&) {
    const eng::DateTime now = store.ServerNow();
    WebPacket::FriendAllSendHonorRecords::Response reply;
    // The numbers are copied out first, so the walk does not depend on the friends container while
    // accounts are looked up and changed.
    std::vector<std::uint64_t> seqs;
    for (const auto& [seq, since] : account.social.friends) {
        seqs.push_back(seq);
    }
    for (std::uint64_t seq : seqs) {
        Account* other = store.FindByUserNo(seq);
        // Friends already honoured today and numbers without an account are skipped without
        // spoiling the rest. The reply lists only those honoured by this request.
        if (other && HonorReady(account, seq, now)) {
            Honor(account, *other, now);
            reply.SendFriendList.push_back(seq);
        }
    }
    // An empty list means no account was touched, so the refusal leaves nothing to undo.
    if (reply.SendFriendList.empty()) {
        return Code(C::ERROR_FRIEND_ALLSEND_NOT_USER);
    }
    reply.myHonor = HonorCount(account);
    reply.sendTime = now;
    return Answer(reply);
}

std::string EditIntroduction(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::UserEditSelfIntroductionRecords::Request>(json);
    // The family has one code for every refusal of the text.
    if (const std::optional<C> refused = store.Texts().Refusal(
            NPlayerTextKind::SelfIntroduction, request.selfIntroduction,
            {C::ERROR_FRIEND_SELF_INTRODUCTION_LENGTH, C::ERROR_FRIEND_SELF_INTRODUCTION_LENGTH,
             C::ERROR_FRIEND_SELF_INTRODUCTION_LENGTH})) {
        return Code(*refused);
    }
    // Reached only when the text check had no objection, so a refused text leaves the old
    // introduction in place.
    account.social.introduction = request.selfIntroduction;
    return Code(C::OK);
}

}  // namespace

// Built on the first call and shared afterwards. The keys are the packet names as they stand in
// the request path, and GameServer also reads them to list what it can answer.
const std::map<std::string, FriendHandlers::Handler>& FriendHandlers::Table() {
    static const std::map<std::string, Handler> table = {
        {"FriendList", FriendList},
        {"FriendRequestRecvList", RecvList},
        {"FriendRequestSendList", SendList},
        {"FriendRecommendList", RecommendList},
        {"FriendSearch", Search},
        {"FriendInviteSend", InviteSend},
        {"FriendInviteAccept", InviteAccept},
        {"FriendInviteReject", InviteReject},
        {"FriendInviteCancel", InviteCancel},
        {"FriendDelete", Delete},
        {"FriendSendHonor", SendHonor},
        {"FriendAllSendHonor", AllSendHonor},
        {"UserEditSelfIntroduction", EditIntroduction},
    };
    return table;
}

// Empty when no handler here takes the packet, which lets GameServer go on to the next family.
std::optional<std::string> FriendHandlers::Answer(AccountStore& store, const std::string& packet,
                                                  const std::string& requestJson) {
    return handler::AnswerSignedIn(Table(), store, packet, requestJson);
}

}  // namespace testing_gameserver
