#pragma once

#include "testing/gameserver/AccountStore.h"

#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// The stand-in's answers to the achievement claims: a reward only of a step the account completed (its state
// Complete; ERROR_ACHIEVEMENT_NOT_EXIST_REWARD otherwise, nothing changed), and the force-complete only of a
// running step that counts a survey or the deck's strength (ERROR_ACHIEVEMENT_FORCE_COMPLETE otherwise). The
// stand-in grants no reward rows for achievements: a claim only marks the step rewarded.
class AchievementHandlers {
public:
    // The packets Answer takes.
    static const std::vector<std::string>& Packets();
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
};

}  // namespace testing_gameserver
