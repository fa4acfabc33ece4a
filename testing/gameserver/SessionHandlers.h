#pragma once

#include "testing/gameserver/AccountStore.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The session's housekeeping messages of a signed-in account: the heartbeat (answered with the server's
// clock, as the login's), the pause and the logout (answered OK; the session stays open, as the client
// empties its own key), and the echo round trip (the value sent comes back). None changes the account.
class SessionHandlers {
public:
    using Handler = std::function<std::string(AccountStore&, AccountStore::Account&, const std::string&)>;
    // Every handled packet with its handler.
    static const std::map<std::string, Handler>& Table();
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
};

}  // namespace testing_gameserver
