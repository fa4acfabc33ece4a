#pragma once

#include "testing/gameserver/AccountStore.h"

#include <cstdint>
#include <string>

namespace testing_gameserver {

// The stand-in's hero promotion, answered from the signed-in account by the rules the promote screen shows:
// the owner becomes the row its row promotes to; the material is a Core hero of the owner's grade, of the
// owner's element or of the Super element; the price is 1000 + g^(g - 2) x 1100 gold for a hero of grade g;
// the owner stands at level 30 with enhance step 5 (300408 otherwise); the ticket road pays one transcendence-keep ticket per transcendence step and keeps the steps, the gold
// road gives them up. A refusal changes nothing: too little gold (210001), too few or wrong tickets
// (210013), a locked material (210024), one in a troop (210031), a material of the wrong kind or an owner
// with no promotion (210023).
struct PromoteRules {
    // The gold a promotion of a hero of that grade costs (the client's price).
    static std::uint32_t PromoteGold(std::uint32_t grade);

    static std::string CardPromote(AccountStore& store, AccountStore::Account& account, const std::string& json);
};

}  // namespace testing_gameserver
