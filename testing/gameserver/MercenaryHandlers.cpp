// The mercenary families of the stand-in, from the stored accounts: an account's lent hero, its profits and
// the hire it holds; the hire list (the ranking's heroes and the friends'), one lent hero in full and the
// ranking; lending, withdrawing, hiring (the down payment and the hire price in gold, the owner earning the
// down payment), dismissing, settling the profits and the spawn enhancement. A refused request answers its
// result code and changes nothing.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/modes/WebPacketMercenaryActions.h"
#include "client/net/packets/modes/WebPacketMercenaryInfo.h"
#include "client/net/packets/modes/WebPacketMercenaryLists.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/MercenaryRules.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <cmath>

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;
using Mercenary = NConstantsCS::Mercenary;
using handler::Answer;
using handler::Code;
using handler::Read;

const NetCardInfo* HeroOf(const Account& account, std::uint64_t card_seq) {
    for (const NetCardInfo& hero : account.heroes) {
        if (hero.card_seq == card_seq) {
            return &hero;
        }
    }
    return nullptr;
}

// The account's lent hero with its price, counts and profits, and the hire it holds with its end.
std::string MercenaryInfo(AccountStore& store, Account& account, const std::string&) {
    WebPacket::MercenaryInfoRecords::Response reply;
    const MercenaryAccount& state = account.modes.mercenary;
    if (const NetCardInfo* lent = mercenary_rules::LentHero(account.heroes)) {
        reply.mercenary_card_info = *lent;
        reply.mercenary_price = state.price;
    }
    const Account* owner = state.hireOwner != 0 ? store.FindByUserNo(state.hireOwner) : nullptr;
    if (const NetCardInfo* hired = owner ? HeroOf(*owner, state.hireCard) : nullptr) {
        reply.hire_card_info = *hired;
        reply.hire_price = state.hirePrice;
        reply.hire_expire_dt = state.hireExpire;
    }
    reply.profits_gold = state.profits;
    reply.total_hired_cnt = state.totalHired;
    reply.hired_cnt = state.hired;
    reply.mercenary_spawn_enhance = state.enhance;
    return Answer(reply);
}

std::string MercenaryProfits(AccountStore&, Account& account, const std::string&) {
    WebPacket::MercenaryProfitsRecords::Response reply;
    reply.profits_gold = account.modes.mercenary.profits;
    reply.total_hired_cnt = account.modes.mercenary.totalHired;
    reply.hired_cnt = account.modes.mercenary.hired;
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
        const NetCardInfo* lent = mercenary_rules::LentHero(owner->heroes);
        if (lent && lent->card_seq == request.card_seq) {
            reply.netCardInfo = *lent;
            reply.mercenary_price = owner->modes.mercenary.price;
        }
    }
    return Answer(reply);
}

std::string MercenaryRankInfo(AccountStore& store, Account&, const std::string&) {
    WebPacket::MercenaryRankInfoRecords::Response reply;
    reply.rankList = mercenary_rules::Ranking(store);
    return Answer(reply);
}

// Lending costs the registration price; the down payment is what hirers will pay, 0 to 5000.
std::string MercenaryRegister(AccountStore&, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::MercenaryRegisterRecords::Request>(json);
    if (request.mercenary_price > Mercenary::DOWNPAYMENT_MAX) {
        return Code(WebResultCode::ERROR_MERCENARY_DOWNPAYMENT_GOLD);
    }
    if (!HeroOf(account, request.card_seq)) {
        return Code(WebResultCode::ERROR_MERCENARY_INVALID_CARD_SEQ);
    }
    if (account.userInfo.gold < Mercenary::REGIST_PRICE) {
        return Code(WebResultCode::ERROR_NOT_ENOUGH_GOLD);
    }
    account.userInfo.gold -= Mercenary::REGIST_PRICE;
    mercenary_rules::Register(account.heroes, account.modes.mercenary, request.card_seq,
                              request.mercenary_price);
    WebPacket::MercenaryRegisterRecords::Response reply;
    reply.po_gold = static_cast<std::uint32_t>(account.userInfo.gold);
    return Answer(reply);
}

// Taking back the lent hero; an account that lends none is refused.
std::string MercenaryUnRegister(AccountStore&, Account& account, const std::string&) {
    if (!mercenary_rules::LentHero(account.heroes)) {
        return Code(WebResultCode::ERROR_MERCENARY_INVALID_CARD_SEQ);
    }
    for (NetCardInfo& hero : account.heroes) {
        hero.is_mercenary = 0;
    }
    account.modes.mercenary.price = 0;
    return Answer(WebPacket::MercenaryUnRegisterRecords::Response{});
}

// A hire of another account's lent hero: its down payment plus the hire price, the down payment going to the
// owner's profits; the hire lasts HIRE_TIME_HOUR hours. One hire at a time: while one is in effect another
// is refused (dismiss it first).
std::string MercenaryHire(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::MercenaryHireRecords::Request>(json);
    const MercenaryAccount& held = account.modes.mercenary;
    if (held.hireCard != 0 && held.hireExpire > store.ServerNow()) {
        return Code(WebResultCode::ERROR_MERCENARY_INVALID_CARD_INFO);
    }
    Account* owner = request.friend_seq != account.userNo ? store.FindByUserNo(request.friend_seq) : nullptr;
    const NetCardInfo* lent = owner ? mercenary_rules::LentHero(owner->heroes) : nullptr;
    if (!lent || lent->card_seq != request.card_seq) {
        return Code(WebResultCode::ERROR_MERCENARY_INVALID_CARD_INFO);
    }
    const std::uint32_t price = owner->modes.mercenary.price;
    const std::uint64_t cost = static_cast<std::uint64_t>(price) + Mercenary::HIRE_PRICE;
    if (account.userInfo.gold < cost) {
        return Code(WebResultCode::ERROR_NOT_ENOUGH_GOLD);
    }
    account.userInfo.gold -= cost;
    MercenaryAccount& state = account.modes.mercenary;
    state.hireOwner = owner->userNo;
    state.hireCard = lent->card_seq;
    state.hirePrice = price;
    state.hireExpire = store.ServerNow().Add(eng::TimeSpan::FromHours(Mercenary::HIRE_TIME_HOUR));
    mercenary_rules::Hired(owner->modes.mercenary);
    WebPacket::MercenaryHireRecords::Response reply;
    reply.po_gold = static_cast<std::uint32_t>(account.userInfo.gold);
    reply.expire_dt = state.hireExpire;
    return Answer(reply);
}

// Dismissing the hired hero; an account that hires none is refused.
std::string MercenaryFire(AccountStore&, Account& account, const std::string&) {
    MercenaryAccount& state = account.modes.mercenary;
    if (state.hireCard == 0) {
        return Code(WebResultCode::ERROR_MERCENARY_INVALID_CARD_INFO);
    }
    state.hireOwner = 0;
    state.hireCard = 0;
    state.hirePrice = 0;
    return Answer(WebPacket::MercenaryFireRecords::Response{});
}

// The profits are paid out less the tax.
std::string GetMercenaryProfits(AccountStore&, Account& account, const std::string&) {
    MercenaryAccount& state = account.modes.mercenary;
    WebPacket::GetMercenaryProfitsRecords::Response reply;
    reply.v_profits_gold = state.profits;
    // The tax in whole percent: the float constant read in double would take one gold too many.
    const auto taxPercent = static_cast<std::uint64_t>(std::lround(Mercenary::PROFITS_TAX * 100.0f));
    reply.po_profits_gold = static_cast<std::uint32_t>(state.profits * (100 - taxPercent) / 100);
    RewardGrants::AddWealth(account.userInfo.gold, NRewardReposit::GoldInven, reply.po_profits_gold);
    state.profits = 0;
    reply.po_gold = static_cast<std::uint32_t>(account.userInfo.gold);
    return Answer(reply);
}

// Levels added for ENHANCE_RUBY_FACTOR rubies each, up to ENHANCE_MAX.
std::string MercenarySpawnEnhance(AccountStore&, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::MercenarySpawnEnhanceRecords::Request>(json);
    MercenaryAccount& state = account.modes.mercenary;
    if (request.enhance_level == 0 || state.enhance + request.enhance_level > Mercenary::ENHANCE_MAX) {
        return Code(WebResultCode::ERROR_MERCENARY_INVALID_CARD_INFO);
    }
    const std::uint32_t ruby = request.enhance_level * Mercenary::ENHANCE_RUBY_FACTOR;
    if (account.userInfo.ruby < ruby) {
        return Code(WebResultCode::ERROR_NOT_ENOUGH_RUBY);
    }
    account.userInfo.ruby -= ruby;
    state.enhance = static_cast<std::uint8_t>(state.enhance + request.enhance_level);
    WebPacket::MercenarySpawnEnhanceRecords::Response reply;
    reply.po_ruby = static_cast<std::uint32_t>(account.userInfo.ruby);
    reply.po_mercenary_spawn_enhance = state.enhance;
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
        {"MercenaryRegister", MercenaryRegister},
        {"MercenaryUnRegister", MercenaryUnRegister},
        {"MercenaryHire", MercenaryHire},
        {"MercenaryFire", MercenaryFire},
        {"GetMercenaryProfits", GetMercenaryProfits},
        {"MercenarySpawnEnhance", MercenarySpawnEnhance},
    };
    return table;
}

}  // namespace testing_gameserver
