#pragma once

#include "client/base/TroopType.h"
#include "engine/core/Hooks.h"

#include <functional>
#include <optional>

// What the session's replies tell the lobby and ask of the hero screens, which live in higher rooms: the
// content fills these at start-up.
struct NSessionHooks {
    // A reply changed what the lobby's new marks show.
    static inline eng::Hooks<> OnNewMarksChanged;
    // A reply wrote the player's wealth counters or an inventory's room (the top menu shows them).
    static inline eng::Hooks<> OnWalletChanged;
    // A reply the lobby waited for before setting itself up arrived.
    static inline eng::Hooks<> OnLobbySetupDataArrived;

    // Whether the lobby is open; false while unset.
    static inline std::function<bool()> LobbyOpenQuery;
    // The deck type of the open hero screen; nullopt when none is open, as while unset.
    static inline std::function<std::optional<TroopType>()> HeroScreenTroopTypeQuery;
};
