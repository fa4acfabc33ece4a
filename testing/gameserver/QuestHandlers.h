#pragma once

#include "client/wire/NetRewardData.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testing_gameserver::quest_handlers {

// A quest page: the quests of the page the account has records of (talk choices), in quest order.
std::string QuestPage(AccountStore& store, AccountStore::Account& account, const std::string& requestJson);
// A talk choice during the quest's battle: the battle's live key and the quest its start named (a row of the
// quest table), filed on that quest's page, replacing an earlier choice for the same step.
std::string QuestTalkSelect(AccountStore& store, AccountStore::Account& account,
                            const std::string& requestJson);

// Whether the account may start the quest, by the quest board's own rule (`NQuestInstance::QuestNeedOf`):
// done, or the quests it needs on its page done and its hero families standing in troop 1, 2 or 3 (any troop
// type, as the board looks). OK, or the code of what still closes it.
WebResultCode QuestStartCode(const AccountStore& store, const AccountStore::Account& account,
                             std::int32_t questIndex, const QuestRule& quest);
// Whether a won clear's chosen talk reward is none (below 0, as the client sends it) or a place of the tried
// quest's choices (a quest that offers none takes none).
bool RewardChoiceValid(const AccountStore& store, const AccountStore::Account& account,
                       std::int16_t selectedReward);
// A won clear of the quest the last start named: filed on its page as done, with the reward chosen (when
// one was, 0 or above), which is paid into granted.
void FileQuestDone(const AccountStore& store, AccountStore::Account& account, std::int16_t selectedReward,
                   std::vector<NetRewardData>& granted);

}  // namespace testing_gameserver::quest_handlers
