#pragma once

#include "client/data/NItemType.h"

// The six kinds a hero wears in its slots, Weapon to Necklace: equipment is these and the runes, and the
// client and the stand-in ask this one rule.
inline bool IsWornItemType(NItemType type) {
    return type >= NItemType::Weapon && type <= NItemType::Necklace;
}
