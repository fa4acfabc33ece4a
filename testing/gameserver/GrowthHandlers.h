#pragma once

#include "testing/gameserver/ModeHandlers.h"

#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The hero, item and troop requests of the stand-in, answered from the signed-in account. Each group keeps
// its own table; a packet in none of them is no growth request.
class GrowthHandlers {
public:
    using Handler = ModeHandlers::Handler;
    using HandlerTable = std::map<std::string, Handler>;

    // The item inventory, item use, equipment and item upgrade families.
    static const HandlerTable& ItemTable();
    // The hero collection, growth, grade, detail, selling and decomposition families.
    static const HandlerTable& HeroTable();
    // The troop, league deck, formation, skill macro and account skill families.
    static const HandlerTable& TroopTable();
    // The hero library and the collection sets (BookHandlers.cpp).
    static const HandlerTable& BookTable();

    // The reply for the packet, or none when it is no growth packet. A request without a signed-in session
    // is refused.
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
};

}  // namespace testing_gameserver
