#pragma once

#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountStore.h"

#include <cstdint>
#include <string>

namespace testing_gameserver::quest_handlers {

// A quest page: the quests of the page the account has records of (talk choices), in quest order.
std::string QuestPage(AccountStore& store, AccountStore::Account& account, const std::string& requestJson);
// A talk choice: filed on the quest (a new quest under the page asked for last), replacing an earlier
// choice for the same step.
std::string QuestTalkSelect(AccountStore& store, AccountStore::Account& account,
                            const std::string& requestJson);

// Whether the account may start the quest, by the quest board's own rule (`NQuestInstance::QuestNeedOf`):
// done, or the quests it needs on its page done and its hero families standing in troop 1, 2 or 3 (any troop
// type, as the board looks). OK, or the code of what still closes it.
WebResultCode QuestStartCode(const AccountStore& store, const AccountStore::Account& account,
                             std::int32_t questIndex, const QuestRule& quest);
// A won clear of the quest the last start named: filed on its page as done, with the reward chosen (when
// one was, 0 or above).
void FileQuestDone(const AccountStore& store, AccountStore::Account& account, std::int16_t selectedReward);

}  // namespace testing_gameserver::quest_handlers
