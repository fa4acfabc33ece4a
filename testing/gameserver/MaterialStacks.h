#pragma once

#include "client/data/NItemType.h"
#include "client/wire/NetUseMaterial.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountStore.h"

#include <cstdint>
#include <vector>

namespace testing_gameserver::material_stacks {

// The listed stacks are held, unlocked, named once and of that kind, and hold exactly `need` pieces: a short
// count is ERROR_NOT_ENOUGH_MATERIAL, a stack of another kind or too many pieces ERROR_WRONG_MATERIAL_INFO.
WebResultCode CheckStacks(const AccountStore& store, AccountStore::Account& account,
                          const std::vector<NetUseMaterial>& stacks, NItemType type, std::uint64_t need);

// Takes the pieces of stacks CheckStacks passed; an emptied stack leaves the inventory.
void Spend(AccountStore::Account& account, const std::vector<NetUseMaterial>& stacks);

}  // namespace testing_gameserver::material_stacks
