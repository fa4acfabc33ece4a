#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// What the tactical command screen waits for: a hero, an action, a target, a move point or a hold point.
ENG_ENUM(NTacticalMode, std::int32_t,
         (Select_None)(Select_Hero)(Select_Action)(Select_Target)(Select_Move)(Select_Hold))
