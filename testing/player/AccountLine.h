#pragma once

#include "testing/gameserver/AccountSummary.h"

namespace testing_player {

// The client's side of a played run's account line, read from the client's own stores: the user record
// (level, gold, rubies, crystals as the player sees them), the hero inventory and the stage clear stars.
class AccountLine {
public:
    static testing_gameserver::AccountSummary Client();
};

}  // namespace testing_player
