#pragma once

#include "client/wire/NetRewardData.h"
#include "client/wire/NetUseMaterial.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountStore.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace testing_gameserver {

// What a make gave: the gold left, the made items, and the listed stacks with their counts after it.
struct CombineMade {
    std::uint32_t gold = 0;
    std::vector<NetRewardData> packages;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> left;
};

// Makes makeCount of the recipe from the listed stacks, which must be exactly its materials for that many
// makes, for its gold; or answers why not and changes nothing.
WebResultCode CombineMake(AccountStore& store, AccountStore::Account& account, std::uint32_t recipeIndex,
                          std::uint32_t makeCount, const std::vector<NetUseMaterial>& stacks,
                          CombineMade& made);

}  // namespace testing_gameserver
