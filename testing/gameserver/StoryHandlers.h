#pragma once

#include "testing/gameserver/AccountStore.h"

#include <cstdint>
#include <string>

namespace testing_gameserver {

// The story family's answers from the account: a chapter's record lists the best stars of each of its
// stages at the asked difficulty, as the account's clears raised them.
struct StoryHandlers {
    static std::string AdventureStoryInfo(AccountStore& store, AccountStore::Account& account,
                                          const std::string& requestJson);
    // A clear keeps the best stars of the stage, bounded by the three a stage can give.
    static void RecordStars(AccountStore::Account& account, std::uint32_t stage, std::uint8_t stars);
};

}  // namespace testing_gameserver
