#pragma once

#include "client/data/NPrice.h"
#include "engine/codec/Record.h"

// What taking equipment of one grade off a hero costs, for a plain item and for a set item.
struct NPriceItemUnEquip {
    int m_Grade = 0;
    NPrice m_NormalPrice;
    NPrice m_SetPrice;

    // The set price for check type 1, the normal price for any other.
    const NPrice& GetPrice(int checkType) const { return checkType == 1 ? m_SetPrice : m_NormalPrice; }

    ENG_RECORD(NPriceItemUnEquip, ENG_FIELD(m_Grade), ENG_FIELD(m_NormalPrice), ENG_FIELD(m_SetPrice))
};
