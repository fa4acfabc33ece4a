#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// What a unit's AI is doing; AiState_Max counts the states and is never one.
ENG_ENUM(
    NAiState, std::int32_t,
    (AiState_None)(AiState_Move)(AiState_Attack)(AiState_AttackMove)(AiState_Hold)(AiState_Skill)(AiState_Sync)(AiState_Mecanim)(AiState_Max))
