#pragma once

#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/AccountStore.h"

#include <string>

namespace test_support {

// What the stand-in would save of one account and of the state every account shares, as one text: a refused
// request leaves it byte for byte as it was.
inline std::string SavedState(const testing_gameserver::AccountStore& store,
                              const testing_gameserver::AccountStore::Account& account) {
    using testing_gameserver::AccountFile;
    return AccountFile::EncodeAccount(account) + "\n" + AccountFile::Assemble({}, store.Shared());
}

}  // namespace test_support
