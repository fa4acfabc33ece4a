#pragma once

#include "engine/codec/Record.h"

// A cell of the dice-event board: the cell a player landing on it moves on to (0 or less for none) and its
// reward id.
struct NDiceEventData {
    int m_Id = 0;
    int m_JumpId = 0;
    int m_RewardId = 0;

    ENG_RECORD(NDiceEventData, ENG_FIELD(m_Id), ENG_FIELD(m_JumpId), ENG_FIELD(m_RewardId))
};
