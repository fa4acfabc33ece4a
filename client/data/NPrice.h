#pragma once

#include "client/data/WealthType.h"
#include "engine/codec/Record.h"

// A price: the wealth paid and the amount.
struct NPrice {
    WealthType m_Type = WealthType::None;
    int m_Price = 0;

    ENG_RECORD(NPrice, ENG_FIELD(m_Type), ENG_FIELD(m_Price))
};
