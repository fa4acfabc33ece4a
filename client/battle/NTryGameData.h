#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// One attempt at a stage.
struct NTryGameData {
    ENG_ENUM_IN_CLASS(
        NTryGameState, std::int32_t,
        (TryGameState_None)(TryGameState_StartCutScene)(TryGameState_Game)(TryGameState_ClearCutScene))

    NTryGameState m_TryGameState = NTryGameState::TryGameState_None;
};
