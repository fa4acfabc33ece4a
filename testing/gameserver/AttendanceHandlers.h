#pragma once

#include "testing/gameserver/AccountStore.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The stand-in's answers to the attendance families (the board list, today's claim, the bonus, the claimed
// days of the seven-day boards and the test server's next day), over the stored accounts and the server's
// settable day.
class AttendanceHandlers {
public:
    using Handler = std::function<std::string(AccountStore& store, AccountStore::Account& account,
                                              const std::string& requestJson)>;
    static const std::map<std::string, Handler>& Table();
    // The reply for the packet, or none when it is not one of these packets. A request without a signed-in
    // session is refused.
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
};

}  // namespace testing_gameserver
