#pragma once

#include "testing/gameserver/AccountStore.h"

#include <functional>
#include <map>
#include <string>

namespace testing_gameserver {

// The stand-in's answers to the timed-event requests, over the account and the server's events: a claim
// is paid only when the event runs and its step is due by the record's rule, once, with the materials
// owned; a refusal carries its result code and changes nothing.
class EventHandlers {
public:
    using Handler = std::function<std::string(AccountStore& store, AccountStore::Account& account,
                                              const std::string& requestJson)>;
    static const std::map<std::string, Handler>& Table();
};

}  // namespace testing_gameserver
