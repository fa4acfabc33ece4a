#pragma once

#include "engine/core/Hooks.h"

#include <string>

// What the cheat replies tell the console, which lives in a higher room: the content fills these at start-up.
struct NDevtoolsReplyHooks {
    // A cheat reply's applied command, as word and comma-separated parameters.
    static inline eng::Hooks<const std::string&> OnCheatApplied;
    // A cheat request refused by its result code or given up after its retries.
    static inline eng::Hooks<> OnCheatFailed;
};
