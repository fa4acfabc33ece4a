/*
 * Routes a packet by name through the four growth tables in turn; the first table that lists it
 * answers for the account behind the request.
 */
#include "testing/gameserver/GrowthHandlers.h"

#include "client/wire/WebResultCode.h"

namespace testing_gameserver {

std::optional<std::string> GrowthHandlers::Answer(AccountStore& store, const std::string& packet,
                                                  const std::string& requestJson) {
    for (const HandlerTable* table : {&ItemTable(), &HeroTable(), &TroopTable(), &BookTable()}) {
        auto handler = table->find(packet);
        if (handler == table->end()) {
            continue;
        }
        // The session is looked up after a name match, so a packet of another family gives nullopt
        // and no session error.
        AccountStore::Account* account = store.FindByRequest(requestJson);
        if (!account) {
            return "{\"ret_code\":" +
                   std::to_string(static_cast<int>(WebResultCode::ERROR_SESSION_KEY_FAIL)) + "}";
        }
        return handler->second(store, *account, requestJson);
    }
    return std::nullopt;
}

}  // namespace testing_gameserver
