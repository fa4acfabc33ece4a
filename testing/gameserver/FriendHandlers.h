#pragma once

#include "testing/gameserver/AccountStore.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The stand-in's answers to the friend families and the self-introduction. Relations are kept on both
// accounts: a request shows on the asker's sent list and on the asked player's received list, and an accepted
// one makes each the other's friend. A player is found by exact nickname; the recommendations are the other
// accounts with no relation to this one, by account number. Honouring a friend gives each of the two one
// honour, once a server day per friend (ERROR_FRIEND_SEND_TIME). A request or an accept past the friend
// limits (`NFriendRules`, which the friend screens judge too) and a request naming a player with no such
// relation are refused with their result code and change nothing.
class FriendHandlers {
public:
    // The most recommendations one answer lists.
    static constexpr std::size_t kRecommendCount = 10;

    using Handler = std::function<std::string(AccountStore& store, AccountStore::Account& account,
                                              const std::string& requestJson)>;
    static const std::map<std::string, Handler>& Table();
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
};

}  // namespace testing_gameserver
