#pragma once

#include "testing/gameserver/AccountStore.h"

#include <string>

namespace testing_gameserver {

// The stand-in's hero library ("CardLibrary"): every hero kind the account holds or has held, once, in hero
// index order; the asked start and count page it (count 0: to the end).
struct LibraryRules {
    static std::string CardLibrary(AccountStore& store, AccountStore::Account& account,
                                   const std::string& json);
};

}  // namespace testing_gameserver
