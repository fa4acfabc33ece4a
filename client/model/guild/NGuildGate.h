#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The four gates of a guild castle, each defended by its own troop.
ENG_ENUM(NGuildGate, std::int32_t, (None)(GateDoor)(GateWall)(GateTower)(GateRoom))
