#pragma once

#include "engine/codec/Record.h"

// A hero that a stage places into the player's deck.
struct NOverrideDeck {
    int m_CardIndex = 0;
    int m_SlotPostion = 0;
    int m_Wave = 0;
    int m_Level = 0;
    bool m_Once = false;
    ENG_RECORD(NOverrideDeck, ENG_FIELD(m_CardIndex), ENG_FIELD(m_SlotPostion), ENG_FIELD(m_Wave),
               ENG_FIELD(m_Level), ENG_FIELD(m_Once))
};
