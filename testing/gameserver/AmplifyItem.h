#pragma once

#include "client/wire/NItemAmplifyFailType.h"
#include "client/wire/NetUseMaterial.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountStore.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace testing_gameserver {

// What an amplify gave: success, the failure's kind, the item's level after it and the gold left.
struct ItemAmplified {
    bool success = false;
    NItemAmplifyFailType failType = NItemAmplifyFailType::None;
    std::uint32_t level = 0;
    std::uint32_t gold = 0;
};

// Amplifies an owned or worn item by one level, up to 10, once all its option lines exist (grade - 2):
// 10 x (level + 1) amplify stones and 20,000 x (level + 1) gold are taken whatever the draw, which follows
// the table's row of the level to reach. A protected attempt names exactly that row's protection tickets;
// a failure that would lose levels then keeps the level and takes the tickets, otherwise they stay. A bad
// request gets its code and changes nothing.
WebResultCode AmplifyItem(AccountStore& store, AccountStore::Account& account, std::uint64_t itemSeq,
                          const std::vector<NetUseMaterial>& stones,
                          const std::optional<std::vector<NetUseMaterial>>& protect,
                          ItemAmplified& amplified);

// Enchants (awaken: one more option line, up to grade - 2, and one amplify point) or converts (every line
// rolled again) an owned or worn item of grade 3 or more; each new line's buff is drawn with the stand-in's
// seeded draws from the buffs the item table lists. The stones must be exactly the step's amplify
// stones, 50 x (lines + 1) for an enchant and 25 x lines for a conversion, and the gold 50,000 x (lines + 2)
// or 10,000 x lines is taken; a bad request gets its code and changes nothing.
WebResultCode AwakenItem(AccountStore& store, AccountStore::Account& account, std::uint64_t itemSeq,
                         const std::vector<NetUseMaterial>& stones, bool awaken);

}  // namespace testing_gameserver
