#pragma once

#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/StartAccount.h"

#include <cstdint>

namespace testing_gameserver {

// The start account's guild: founded by the new account as its master when it first logs in, with the
// file's gold, laboratory levels and research time.
void FoundStartGuild(AccountStore& store, std::uint64_t userNo, const StartAccount::Guild& start);

}  // namespace testing_gameserver
