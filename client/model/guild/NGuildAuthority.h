#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// What a guild action needs of the player's grade; a sub-master holds the ones the master allowed.
ENG_ENUM(NGuildAuthority, std::int32_t,
         (None, 0)(Deportation, 1)(Join, 2)(Laboratory, 3)(Notice, 4)(JoinCondition,
                                                                      5)(SendTroop, 6)(Dungeon, 7)(Gold, 8))
