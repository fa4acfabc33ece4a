#pragma once

#include "client/wire/NetCardInfo.h"
#include "client/wire/NetFriendMercenaryInfo.h"
#include "client/wire/NetMercenaryRankInfo.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testing_gameserver {

class AccountStore;

// The mercenaries as the stand-in keeps them (samples/GameServer/Mercenaries.json): accounts that lend one
// of their heroes, with its price and how often it was hired. The lent hero is the account's hero marked
// as mercenary; setting the lenders marks it on their accounts.
struct MercenaryLenders {
    struct Lender {
        std::string socialId;
        std::uint64_t card_seq = 0;
        std::uint32_t price = 0;
        std::uint32_t hired_cnt = 0;
        ENG_RECORD(Lender, ENG_FIELD(socialId), ENG_FIELD(card_seq), ENG_FIELD(price), ENG_FIELD(hired_cnt))
    };
    std::vector<Lender> lenders;
    ENG_RECORD(MercenaryLenders, ENG_FIELD(lenders))
};

// An account's mercenary side: the price of the hero it lends (the hero marked as mercenary), how often it
// was hired and the profits not settled yet; the hire it holds (owner, hero, price paid, end); its spawn
// enhance level.
struct MercenaryAccount {
    std::uint32_t price = 0;
    std::uint32_t totalHired = 0;
    std::uint32_t hired = 0;
    std::uint32_t profits = 0;
    std::uint64_t hireOwner = 0;
    std::uint64_t hireCard = 0;
    std::uint32_t hirePrice = 0;
    eng::DateTime hireExpire;
    std::uint8_t enhance = 0;
    ENG_RECORD(MercenaryAccount, ENG_FIELD(price), ENG_FIELD(totalHired), ENG_FIELD(hired), ENG_FIELD(profits),
               ENG_FIELD(hireOwner), ENG_FIELD(hireCard), ENG_FIELD(hirePrice), ENG_FIELD(hireExpire),
               ENG_FIELD(enhance))
};

namespace mercenary_rules {

// The ranking shows at most this many lent heroes.
constexpr std::size_t kRankSize = 10;

// Lends the account's hero at the price: it alone is marked as mercenary. False (nothing changed) when the
// account holds no such hero.
bool Register(std::vector<NetCardInfo>& heroes, MercenaryAccount& state, std::uint64_t card_seq,
              std::uint32_t price);
// One hire of the account's lent hero by another: its down payment goes to the profits, and both hire
// counts grow.
void Hired(MercenaryAccount& owner);
// The lent hero among the heroes, or null.
const NetCardInfo* LentHero(const std::vector<NetCardInfo>& heroes);

// Every account's lent hero, most hired first (by user number among equal counts), at most kRankSize.
std::vector<NetMercenaryRankInfo> Ranking(const AccountStore& store);
// The lent heroes of the account's friends, by user number.
std::vector<NetFriendMercenaryInfo> FriendsLending(const AccountStore& store, std::uint64_t userNo);

}  // namespace mercenary_rules
}  // namespace testing_gameserver
