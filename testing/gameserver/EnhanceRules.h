#pragma once

#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountStore.h"

#include <cstdint>
#include <vector>

namespace testing_gameserver {

// What an item enhance left: the item's point total and the gold.
struct ItemEnhanced {
    std::uint32_t points = 0;
    std::uint32_t gold = 0;
};

// Enhances an owned or worn item with held items, one piece of each named stack: each gives
// ceil(F(its grade) x its row's enhanceAmp) points, the total cut at the top level, for 500 x the item's
// grade gold a material. A bad request gets its code and changes nothing.
WebResultCode EnhanceItem(const AccountStore& store, AccountStore::Account& account, std::uint64_t baseSeq,
                          const std::vector<std::uint64_t>& materialSeqs, ItemEnhanced& enhanced);

}  // namespace testing_gameserver
