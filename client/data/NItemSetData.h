#pragma once

#include "engine/codec/Record.h"

#include <memory>
#include <vector>

struct NBuffData;

// An item set: the effect and buffs that wearing a group of equipment grants.
struct NItemSetData {
    int m_ItemSetIndex = 0;
    int m_SetEff = 0;
    std::vector<int> m_SetBuffs;

    // The buff rows of the set bonus, in order; null entries where a row is missing.
    std::vector<std::shared_ptr<const NBuffData>> BuffList() const;

    ENG_RECORD(NItemSetData, ENG_FIELD(m_ItemSetIndex), ENG_FIELD(m_SetEff), ENG_FIELD(m_SetBuffs))
};
