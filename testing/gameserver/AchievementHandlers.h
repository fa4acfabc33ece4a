#pragma once

#include "testing/gameserver/AccountStore.h"

#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// The stand-in's answers to the achievement claims: a reward only of a step the account completed (its state
// Complete; ERROR_ACHIEVEMENT_NOT_EXIST_REWARD otherwise, nothing changed), granting the step's reward row (by
// post for a post achievement), and the force-complete only of a running step that counts a survey or the
// deck's strength (ERROR_ACHIEVEMENT_FORCE_COMPLETE otherwise).
class AchievementHandlers {
public:
    // The packets Answer takes.
    static const std::vector<std::string>& Packets();
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
    // A family's answer with the achievement records its request changed, as every answer carries them.
    static std::optional<std::string> WithChanges(AccountStore& store, const std::string& requestJson,
                                                  std::optional<std::string> answer);
    // A login: the first of each server day moves the daily-login achievements (Login_Daily) on.
    static void NoteLogin(const AccountStore& store, AccountStore::Account& account);
};

}  // namespace testing_gameserver
