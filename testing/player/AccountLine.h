#pragma once

#include "testing/gameserver/AccountSummary.h"

#include <cstdint>
#include <map>

class NCardInstance;

namespace testing_player {

// The client's side of a played run's account line, read from the client's own stores: the user record
// (level, gold, rubies, crystals as the player sees them), the hero inventory and the stage clear stars.
class AccountLine {
public:
    static testing_gameserver::AccountSummary Client();
    // The account's heroes by card number, each once.
    static std::map<std::uint64_t, const NCardInstance*> Heroes();
};

}  // namespace testing_player
