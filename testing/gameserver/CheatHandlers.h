#pragma once

#include "testing/gameserver/AccountStore.h"

#include <optional>
#include <string>

namespace testing_gameserver {

// The stand-in's answer to the developer console ("zCheat"), for developer accounts only (the accounts that
// sign in on the developer platform). The wealth and experience words change the stored account, kept inside
// what it holds, and answer what they applied; every other word is echoed. Any other account is refused with
// its result code and nothing changes.
class CheatHandlers {
public:
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
    // The command applied to the account, as word and comma-separated parameters.
    static std::string Apply(AccountStore::Account& account, const std::string& cheat);
};

}  // namespace testing_gameserver
