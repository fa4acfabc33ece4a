#pragma once

#include "client/data/NPrice.h"
#include "engine/codec/Record.h"

#include <cstdint>

// What taking equipment of one grade off a hero costs, for a plain item and for a set item.
struct NPriceItemUnEquip {
    int m_Grade = 0;
    NPrice m_NormalPrice;
    NPrice m_SetPrice;

    // The set price for check type 1, the normal price for any other.
    const NPrice& GetPrice(int checkType) const { return checkType == 1 ? m_SetPrice : m_NormalPrice; }
    // The price of an item of that item set (0: none): a set item comes off at the set price. The unequip
    // popup shows it and the stand-in takes it.
    const NPrice& PriceOfItem(std::int64_t setId) const { return GetPrice(setId > 0 ? 1 : 0); }

    ENG_RECORD(NPriceItemUnEquip, ENG_FIELD(m_Grade), ENG_FIELD(m_NormalPrice), ENG_FIELD(m_SetPrice))
};
