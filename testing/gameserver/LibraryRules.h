#pragma once

#include "testing/gameserver/AccountStore.h"

#include <string>

namespace testing_gameserver {

// The stand-in's hero library ("CardLibrary"): every hero kind the account holds, once, by hero index, the
// whole library whatever the asked range.
struct LibraryRules {
    static std::string CardLibrary(AccountStore& store, AccountStore::Account& account,
                                   const std::string& json);
};

}  // namespace testing_gameserver
