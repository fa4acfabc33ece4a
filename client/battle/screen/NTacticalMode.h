#pragma once

#include <cstdint>

// What the tactical command screen waits for: a hero, an action, a target, a move point or a hold point.
enum class NTacticalMode : std::int32_t {
    Select_None = 0,
    Select_Hero = 1,
    Select_Action = 2,
    Select_Target = 3,
    Select_Move = 4,
    Select_Hold = 5
};
