#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// The discount of one product bought again.
struct NetEventGachaRebuyDiscountItem {
    std::uint32_t productId = 0;
    std::uint32_t finalRate = 0;
    std::uint32_t sequenceRate = 0;

    ENG_RECORD(NetEventGachaRebuyDiscountItem, ENG_FIELD(productId), ENG_FIELD(finalRate),
               ENG_FIELD(sequenceRate))
};
