#pragma once

#include "client/wire/NetTWPurchaseRequestInfo.h"
#include "engine/core/Hooks.h"

#include <vector>

// What the login reply tells the store, which lives in a higher room: the content fills these at start-up.
struct NLoginHooks {
    // The login reply's purchase requests that the store has yet to finish.
    static inline eng::Hooks<const std::vector<NetTWPurchaseRequestInfo>&> OnPurchaseRequestsReceived;
    // The login reply has set the account type (the developer console follows it).
    static inline eng::Hooks<> OnAccountTypeKnown;
};
