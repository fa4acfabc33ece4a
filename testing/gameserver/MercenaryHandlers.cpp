// The mercenary families of the stand-in: an account's own lent hero and its profits (none settle here:
// nobody hires), the hire list (the ranking's heroes
// and the friends'), one lent hero in full, and the ranking, all from the stored accounts.
#include "client/net/packets/modes/WebPacketMercenaryInfo.h"
#include "client/net/packets/modes/WebPacketMercenaryLists.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/MercenaryRules.h"
#include "testing/gameserver/ModeHandlers.h"

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;
using handler::Answer;
using handler::Read;

// The account's lent hero with its price and hire count; it hires nobody here.
std::string MercenaryInfo(AccountStore& store, Account& account, const std::string&) {
    WebPacket::MercenaryInfoRecords::Response reply;
    for (const NetCardInfo& hero : account.heroes) {
        if (hero.is_mercenary != 0) {
            reply.mercenary_card_info = hero;
        }
    }
    if (const MercenaryLenders::Lender* lender = store.LenderOf(account)) {
        reply.mercenary_price = lender->price;
        reply.total_hired_cnt = lender->hired_cnt;
        reply.hired_cnt = lender->hired_cnt;
    }
    return Answer(reply);
}

std::string MercenaryProfits(AccountStore& store, Account& account, const std::string&) {
    WebPacket::MercenaryProfitsRecords::Response reply;
    if (const MercenaryLenders::Lender* lender = store.LenderOf(account)) {
        reply.total_hired_cnt = lender->hired_cnt;
        reply.hired_cnt = lender->hired_cnt;
    }
    return Answer(reply);
}

std::string FriendMercenaryList(AccountStore& store, Account& account, const std::string&) {
    WebPacket::FriendMercenaryListRecords::Response reply;
    reply.rankList = mercenary_rules::Ranking(store);
    reply.friend_list = mercenary_rules::FriendsLending(store, account.userNo);
    return Answer(reply);
}

// The owner's lent hero when it is the one asked for; an empty record (card index 0) otherwise.
std::string FriendMercenaryInfo(AccountStore& store, Account&, const std::string& json) {
    const auto request = Read<WebPacket::FriendMercenaryInfoRecords::Request>(json);
    WebPacket::FriendMercenaryInfoRecords::Response reply;
    if (const Account* owner = store.FindByUserNo(request.friend_seq)) {
        for (const NetCardInfo& hero : owner->heroes) {
            if (hero.is_mercenary != 0 && hero.card_seq == request.card_seq) {
                reply.netCardInfo = hero;
                const MercenaryLenders::Lender* lender = store.LenderOf(*owner);
                reply.mercenary_price = lender ? lender->price : 0;
            }
        }
    }
    return Answer(reply);
}

std::string MercenaryRankInfo(AccountStore& store, Account&, const std::string&) {
    WebPacket::MercenaryRankInfoRecords::Response reply;
    reply.rankList = mercenary_rules::Ranking(store);
    return Answer(reply);
}

}  // namespace

const std::map<std::string, ModeHandlers::Handler>& ModeHandlers::MercenaryTable() {
    static const std::map<std::string, Handler> table = {
        {"MercenaryInfo", MercenaryInfo},
        {"MercenaryProfits", MercenaryProfits},
        {"FriendMercenaryList", FriendMercenaryList},
        {"FriendMercenaryInfo", FriendMercenaryInfo},
        {"MercenaryRankInfo", MercenaryRankInfo},
    };
    return table;
}

}  // namespace testing_gameserver
