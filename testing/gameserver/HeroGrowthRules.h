#pragma once

#include "testing/gameserver/AccountStore.h"

#include <string>

namespace testing_gameserver {

// The stand-in's hero enhance and level-up, answered from the signed-in account by the table rules the
// client's screens preview: each material's enhance points or experience from its row's grade and multiplier
// (the rows the stand-in knows), 100 + (grade − 1)² × 50 gold a material, experience capped at the target's
// top level. A refusal changes nothing: a locked material (210024), one in a troop (210031), the title hero
// (300103), a target already at its top (300104), too little gold (210001).
struct HeroGrowthRules {
    static std::string CardEnhance(AccountStore& store, AccountStore::Account& account,
                                   const std::string& json);
    static std::string CardLevelUp(AccountStore& store, AccountStore::Account& account,
                                   const std::string& json);
};

}  // namespace testing_gameserver
