#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// A weapon placed in a troop.
struct NetInvadeWeaponTroop {
    std::uint32_t weapon_idx = 0;
    std::uint8_t troop_num = 0;
    std::uint8_t troop_slot = 0;

    ENG_RECORD(NetInvadeWeaponTroop, ENG_FIELD(weapon_idx), ENG_FIELD(troop_num), ENG_FIELD(troop_slot))
};
