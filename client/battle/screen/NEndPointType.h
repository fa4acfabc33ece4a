#pragma once

#include <cstdint>

// The marker at the end of a command line: a move point or an enemy.
enum class NEndPointType : std::int32_t { Move = 0, Enemy = 1 };
