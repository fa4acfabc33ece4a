#pragma once

#include "testing/gameserver/AccountStore.h"

#include <string>

namespace testing_gameserver::quest_handlers {

// The quest pages of the account: the quests of the page it has played, with their done state, talk
// choices and chosen reward.
std::string QuestPage(AccountStore& store, AccountStore::Account& account, const std::string& requestJson);
// A talk choice: filed on the quest (under the page of the quest last started when the quest is new),
// replacing an earlier choice for the same step.
std::string QuestTalkSelect(AccountStore& store, AccountStore::Account& account,
                            const std::string& requestJson);
// The quest a quest start named, and its clear: the quest is done with the reward chosen.
void RememberQuestStart(AccountStore::Account& account, std::int32_t questPage, std::int32_t questIndex);
void MarkQuestCleared(AccountStore::Account& account, std::int32_t selectReward);

}  // namespace testing_gameserver::quest_handlers
