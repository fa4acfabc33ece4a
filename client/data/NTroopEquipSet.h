#pragma once

#include "engine/codec/Record.h"

// One row of the troop equipment set table: the equipment items (item ids) that a troop's heroes wear.
struct NTroopEquipSet {
    int m_TroopEquipSetIndex = 0;
    int m_TroopEquip0 = 0;
    int m_TroopEquip1 = 0;
    int m_TroopEquip2 = 0;
    int m_TroopEquip3 = 0;
    int m_TroopEquip4 = 0;

    ENG_RECORD(NTroopEquipSet, ENG_FIELD(m_TroopEquipSetIndex), ENG_FIELD(m_TroopEquip0),
               ENG_FIELD(m_TroopEquip1), ENG_FIELD(m_TroopEquip2), ENG_FIELD(m_TroopEquip3),
               ENG_FIELD(m_TroopEquip4))
};
