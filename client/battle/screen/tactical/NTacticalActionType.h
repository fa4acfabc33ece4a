#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// What a button of the command ring orders: a skill, a move or a move that ends in holding the point.
ENG_ENUM(NTacticalActionType, std::int32_t, (None)(Skill)(Move)(Hold))
