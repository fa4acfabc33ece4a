#pragma once

#include "testing/gameserver/AccountStore.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The stand-in's formations: each troop's formation and the account's formation levels, kept in the
// account's troop disposition (which the login sends), changed by the formation change and raised for gold
// by the formation enhancement at the enhancement dialog's price.
class FormationHandlers {
public:
    using Handler = std::function<std::string(AccountStore& store, AccountStore::Account& account,
                                              const std::string& requestJson)>;
    static const std::map<std::string, Handler>& Table();
    // The reply for the packet, or none when it is not one of these packets.
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
    // The level a formation stands at in the disposition (0 before its first enhancement), or null for
    // FormationType_None and the values past the four formations.
    static std::int32_t* LevelOf(NetTroopsDisposition& troops, NFormationType formation);
};

}  // namespace testing_gameserver
