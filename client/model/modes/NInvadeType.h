#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Whether an invasion is an ordinary one or avenges an earlier invasion of the player's base.
ENG_ENUM(NInvadeType, std::int32_t, (Normal)(Revenge))
