// The visit families of the stand-in, answered from the visited account: its record as the visitor sees it
// (friendship, the visitor's last honour), one of its troops with what those heroes wear, its whole hero
// collection, and one hero's items and skills. A visit of an account that does not exist is refused. The
// developer login's look-up of another account's sign-in id answers staff accounts only.
#include "client/net/packets/modes/WebPacketUserFind.h"
#include "client/net/packets/modes/WebPacketVisit.h"
#include "client/net/packets/modes/WebPacketVisitHeroes.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeHandlers.h"

#include <algorithm>

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;
using handler::Answer;
using handler::Code;
using handler::Read;

// The sequence string only leads to the userNo; the record handed back is the one FindByUserNo
// holds. Null from either look-up means no such account, which the three visiting handlers answer
// with ERROR_VISIT_NOT_FIND_USER.
Account* Visited(AccountStore& store, const std::string& userSeq) {
    const Account* other = store.AccountNamed(userSeq);
    return other ? store.FindByUserNo(other->userNo) : nullptr;
}

// A slot position other than 0 means the hero is placed. The troop type alone is given, so the
// three troops of that type are taken together: a hero set only in the third counts too.
bool InTroop(const NetCardInfo& hero, TroopType type) {
    for (NTroopsNo troop : {NTroopsNo::TroopsNo_1, NTroopsNo::TroopsNo_2, NTroopsNo::TroopsNo_3}) {
        if (hero.GetDeckSlotPos(type, troop) != 0) {
            return true;
        }
    }
    return false;
}

// Fills the reply from the visited account; the visitor's own account gives only the friendship
// state and the honour date. Neither account is changed.
std::string Visit(AccountStore& store, Account& visitor, const std::string& json) {
    const auto request = Read<WebPacket::VisitRecords::Request>(json);
    const Account* visited = Visited(store, request.user_seq);
    if (!visited) {
        return Code(WebResultCode::ERROR_VISIT_NOT_FIND_USER);
    }
    WebPacket::VisitRecords::Response reply;
    NetFriendInfo info;
    info.user_seq = request.user_seq;
    info.nick_name = visited->nickName;
    info.user_exp = static_cast<std::uint32_t>(visited->userInfo.user_exp);
    info.self_introduction = visited->social.introduction;
    // masterCardSeq names one owned hero, while the reply wants its card_index; with no match the
    // field keeps its default.
    for (const NetCardInfo& hero : visited->heroes) {
        if (hero.card_seq == visited->masterCardSeq) {
            info.master_card_index = hero.card_index;
        }
    }
    const bool friends = visitor.social.friends.count(visited->userNo) != 0;
    const bool asked = std::find(visitor.social.friendRequestsSent.begin(), visitor.social.friendRequestsSent.end(),
                                 visited->userNo) != visitor.social.friendRequestsSent.end();
    // Friendship wins over a request still listed as sent. Both come from the visitor's side, so a
    // request that only the visited account has sent shows as NotFriend.
    info.state = friends ? NFriendState::Friend : asked ? NFriendState::SendRequest : NFriendState::NotFriend;
    if (const auto honoured = visitor.social.honorTimes.find(visited->userNo);
        honoured != visitor.social.honorTimes.end()) {
        info.last_send_honor_date = honoured->second;
    }
    reply.friendInfo = info;
    reply.user_exp = info.user_exp;
    for (const NetCardInfo& hero : visited->heroes) {
        if (InTroop(hero, request.troop_type)) {
            reply.CardList.push_back(hero);
            // An item belongs to the hero whose card_seq it carries: with heroes 7 and 9 and only
            // 7 in the troop, items carrying 7 are sent and those carrying 9 are not.
            for (const NetItemInfo& item : visited->modes.items) {
                if (item.card_seq == hero.card_seq) {
                    reply.ItemList.emplace_back(item);
                }
            }
        }
    }
    return Answer(reply);
}

std::string FriendCardInvenInfo(AccountStore& store, Account&, const std::string& json) {
    const auto request = Read<WebPacket::FriendCardInvenInfoRecords::Request>(json);
    const Account* visited = Visited(store, request.friend_seq);
    if (!visited) {
        return Code(WebResultCode::ERROR_VISIT_NOT_FIND_USER);
    }
    WebPacket::FriendCardInvenInfoRecords::Response reply;
    reply.card_list = visited->heroes;
    return Answer(reply);
}

// A card_seq that no hero of the visited account has is not refused: the answer still goes out,
// with skills at its default.
std::string FriendCardDetailInfo(AccountStore& store, Account&, const std::string& json) {
    const auto request = Read<WebPacket::FriendCardDetailInfoRecords::Request>(json);
    const Account* visited = Visited(store, request.friend_seq);
    if (!visited) {
        return Code(WebResultCode::ERROR_VISIT_NOT_FIND_USER);
    }
    WebPacket::FriendCardDetailInfoRecords::Response reply;
    for (const NetCardInfo& hero : visited->heroes) {
        if (hero.card_seq == request.card_seq && hero.card_skill_info) {
            reply.skills = *hero.card_skill_info;
        }
    }
    for (const NetItemInfo& item : visited->modes.items) {
        if (item.card_seq == request.card_seq) {
            reply.items.push_back(item);
        }
    }
    return Answer(reply);
}

// Another account's sign-in id is a credential: only a staff account (a type above Normal) may ask, and an
// unknown number answers an empty id.
std::string UserFind(AccountStore& store, Account& asker, const std::string& json) {
    // Checked before the body is read, so a refused asker learns nothing about the number. A type
    // of 4 is refused, 5 passes.
    if (static_cast<std::int32_t>(AccountStore::UserTypeOf(asker)) <= 4) {
        return Code(WebResultCode::ERROR_CHEAT_NO_PERMISSION);
    }
    const auto request = Read<WebPacket::UserFindRecords::Request>(json);
    WebPacket::UserFindRecords::Response reply;
    // Here user_seq is the account number itself, not the string that Visited resolves.
    if (const Account* found = store.FindByUserNo(request.user_seq)) {
        reply.user_id = found->socialId;
    }
    return Answer(reply);
}

}  // namespace

// Built once, on the first call, and then shared; the reference stays valid for later callers.
const std::map<std::string, ModeHandlers::Handler>& ModeHandlers::VisitTable() {
    static const std::map<std::string, Handler> table = {
        {"Visit", Visit},
        {"FriendCardInvenInfo", FriendCardInvenInfo},
        {"FriendCardDetailInfo", FriendCardDetailInfo},
        {"UserFind", UserFind},
    };
    return table;
}

}  // namespace testing_gameserver
