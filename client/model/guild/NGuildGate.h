#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The four gates of a guild castle, each defended by its own troop (gate N is troop N), falling in this
// order. The *Max values are markers nothing computes with.
ENG_ENUM(NGuildGate, std::int32_t,
         (GateNone, 0)(GateDoor, 1)(GateWall, 2)(GateTower, 3)(GateRoom, 4)(GateDoorMax, 5)(GateWallMax, 6)(
             GateTowerMax, 7)(GateRoomMax, 8)(Max, 9))
