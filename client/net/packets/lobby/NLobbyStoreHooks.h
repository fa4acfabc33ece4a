#pragma once

#include "engine/core/Hooks.h"

#include <cstdint>

// What the lobby's store refreshes and wallet requests tell the screens of higher rooms (top menu, collection
// book, ruby balance): the content fills these at start-up.
struct NLobbyStoreHooks {
    // The collections taken changed.
    static inline eng::Hooks<> OnCollectionListChanged;
    // The server's count of the player's free and paid rubies arrived.
    static inline eng::Hooks<std::uint32_t, std::uint32_t> OnRubyBalanceReceived;
};
