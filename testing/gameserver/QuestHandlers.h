#pragma once

#include "testing/gameserver/AccountStore.h"

#include <string>

namespace testing_gameserver::quest_handlers {

// A quest page: the quests of the page the account has records of (talk choices), in quest order.
std::string QuestPage(AccountStore& store, AccountStore::Account& account, const std::string& requestJson);
// A talk choice: filed on the quest (a new quest under the page asked for last), replacing an earlier
// choice for the same step.
std::string QuestTalkSelect(AccountStore& store, AccountStore::Account& account,
                            const std::string& requestJson);

}  // namespace testing_gameserver::quest_handlers
