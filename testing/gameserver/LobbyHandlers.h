#pragma once

#include "testing/gameserver/AccountStore.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The stand-in's answers to the lobby's refreshes of the other stores (items, achievements, collections,
// skill macros, tutorials, event display) and to the ruby check: one handler per packet, over the stored
// accounts.
class LobbyHandlers {
public:
    // The plain reply to a request of the signed-in account.
    using Handler =
        std::function<std::string(AccountStore::Account& account, const std::string& requestJson)>;
    static const std::map<std::string, Handler>& Table();
    // The reply for the packet, or none when it is not one of these packets. A request without a
    // signed-in session is refused.
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
};

}  // namespace testing_gameserver
