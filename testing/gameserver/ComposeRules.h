#pragma once

#include "testing/gameserver/AccountStore.h"

#include <cstdint>
#include <string>

namespace testing_gameserver {

// The stand-in's hero compose and its retry, answered from the signed-in account by the rules the compose
// screens preview. Two heroes of one grade (enhance +5, level 30 or more, neither locked, placed nor the
// title hero) make a hero of the next grade (grade 6 makes grade 6), drawn with the store's seeded draws
// from the rows of that grade the stand-in knows; the price is the compose curve of the owner's grade
// (10000 ... 200000, 650000 at grade 6) or one compose ticket. A retry gives up the hero the last compose
// (or retry) made for a new draw, for 100 diamonds, 150 after a grade-6 compose; each hero made is a hero
// got for the achievements. A refusal changes nothing:
// short gold (210001), short diamonds (210006), no ticket (210013), a locked material (210024), one in a
// troop (210031), heroes of different grades (300006), a retry of another hero (300008).
struct ComposeRules {
    static std::uint32_t NeedGold(int grade);
    static std::uint32_t RetryDiamond(bool grade6);

    static std::string CardCompose(AccountStore& store, AccountStore::Account& account,
                                   const std::string& json);
    static std::string CardComposeRetry(AccountStore& store, AccountStore::Account& account,
                                        const std::string& json);
};

}  // namespace testing_gameserver
