#pragma once

#include "engine/codec/Record.h"

#include <vector>

// An item set: the effect and buffs that wearing a group of equipment grants.
struct NItemSetData {
    int m_ItemSetIndex = 0;
    int m_SetEff = 0;
    std::vector<int> m_SetBuffs;

    ENG_RECORD(NItemSetData, ENG_FIELD(m_ItemSetIndex), ENG_FIELD(m_SetEff), ENG_FIELD(m_SetBuffs))
};
