#pragma once

#include "engine/codec/Record.h"

// One row of the troop devil-crystal set table: the devil-crystal items (item ids) that a troop's heroes
// wear.
struct NTroopDevilSet {
    int m_TroopDevilSetIndex = 0;
    int m_TroopDevil0 = 0;
    int m_TroopDevil1 = 0;
    int m_TroopDevil2 = 0;
    int m_TroopDevil3 = 0;
    int m_TroopDevil4 = 0;

    ENG_RECORD(NTroopDevilSet, ENG_FIELD(m_TroopDevilSetIndex), ENG_FIELD(m_TroopDevil0),
               ENG_FIELD(m_TroopDevil1), ENG_FIELD(m_TroopDevil2), ENG_FIELD(m_TroopDevil3),
               ENG_FIELD(m_TroopDevil4))
};
