/*
 * Names a weapon by its index and keeps three growth values in a byte each, 255 at most.
 */
#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// One invasion weapon.
struct NetInvadeWeapon {
    std::uint32_t weapon_idx = 0;
    std::uint8_t lv = 0;
    std::uint8_t enhance = 0;
    std::uint8_t evolve = 0;

    ENG_RECORD(NetInvadeWeapon, ENG_FIELD(weapon_idx), ENG_FIELD(lv), ENG_FIELD(enhance), ENG_FIELD(evolve))
};
