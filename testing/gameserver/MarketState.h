#pragma once

#include "client/wire/NetItemInfo.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <vector>

namespace testing_gameserver {

// One listing of the trade market: the item held away from its seller's inventory, its price and days,
// whether it sold (its gold then waits for the seller) and when it leaves the market. Stored in the account
// file as it stands, so no member has an initialiser other than zero.
struct MarketListing {
    std::uint64_t productSeq = 0;
    std::uint64_t sellerUserNo = 0;
    std::uint32_t price = 0;
    std::int32_t days = 0;
    NetItemInfo item;
    bool sold = false;
    eng::DateTime expire;
    ENG_RECORD(MarketListing, ENG_FIELD(productSeq), ENG_FIELD(sellerUserNo), ENG_FIELD(price),
               ENG_FIELD(days), ENG_FIELD(item), ENG_FIELD(sold), ENG_FIELD(expire))
};

// The market every account trades on, kept with the accounts: a listed item and its unclaimed gold outlast
// the stand-in's run. The last product number given (0: none yet).
struct MarketState {
    std::vector<MarketListing> listings;
    std::uint64_t lastProductSeq = 0;
    ENG_RECORD(MarketState, ENG_FIELD(listings), ENG_FIELD(lastProductSeq))
};

}  // namespace testing_gameserver
